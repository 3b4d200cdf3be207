// Linked into every test program: the views library is looked for where the build puts it,
// as the program finds it beside itself.
#include "ondemand/OnDemandViews.h"

namespace {

const bool viewsFolderSet = [] {
    quorvin::ondemand::setLibraryFolder(QStringLiteral(QUORVIN_VIEWS_FOLDER));
    return true;
}();

} // namespace
