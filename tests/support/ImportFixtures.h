#pragma once

#include <QByteArray>

namespace quorvin::testing {

// Tab-separated questions to import: seven birds, and one line without an answer (line 5).
inline const QByteArray birds = "What bird cannot fly?\tpenguin\tsparrow\teagle\n"
                                "Which bird is the largest?\tostrich\n"
                                "Which bird says quack?\tduck\tgoose\n"
                                "Which bird hoots?\towl\n"
                                "Which bird is the smallest?\t\n"
                                "Which bird is black and white?\tmagpie\n"
                                "Which bird swims under ice?\temperor penguin\n"
                                "Which bird lays the biggest egg?\tkiwi\n";

} // namespace quorvin::testing
