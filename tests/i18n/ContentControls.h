#pragma once

#include <QString>
#include <QStringList>

namespace quorvin::testing {

// Controls whose caption is the test's own content or a value, never a text of the program's:
// the questions and choices, the name typed, the test's name, numbers, the clock, folders and
// files.
inline const QStringList &contentControls()
{
    static const QStringList content = {
        QStringLiteral("Text1"),           QStringLiteral("Text2_0"), QStringLiteral("Text2_1"),
        QStringLiteral("Text2_2"),         QStringLiteral("Text2_3"), QStringLiteral("Text3"),
        QStringLiteral("Text4"),           QStringLiteral("Label5"),  QStringLiteral("TotalNumber"),
        QStringLiteral("QuestionNumber"),  QStringLiteral("Dir1"),    QStringLiteral("Dir2"),
        QStringLiteral("File1"),           QStringLiteral("Drive1"),
        QStringLiteral("Label1"), // the date and time
        QStringLiteral("AboutDataFolder"),
        QStringLiteral("StudentFilter"), // the students and tests of the records read
        QStringLiteral("TestFilter"),
    };
    return content;
}

} // namespace quorvin::testing
