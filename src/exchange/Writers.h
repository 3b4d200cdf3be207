#pragma once

#include "exchange/ExportFormats.h"

// One writer per exported format (Formats.cpp names it in the format's entry). Each writes a
// whole test; exportTest() picks the writer.
namespace quorvin::exchange {

ExportedTest writeGift(const testfiles::TestContent &test, platform::RandomSource &random);
ExportedTest writeAiken(const testfiles::TestContent &test, platform::RandomSource &random);
ExportedTest writeMoodleXml(const testfiles::TestContent &test, platform::RandomSource &random);
ExportedTest writeTsv(const testfiles::TestContent &test, platform::RandomSource &random);

} // namespace quorvin::exchange
