#pragma once

#include <QList>
#include <QString>

namespace quorvin::testfiles {

// How a test is given as an exam. Each setting may be left unset; a test with none is taken as
// any other test.
struct ExamSettings
{
    int timeLimitMinutes = 0;   // 0: no time limit; else MinTimeLimit to MaxTimeLimit
    int questionsDrawn = 0;     // 0: every question is asked; else how many are drawn
    bool feedbackAtEnd = false; // marks, score and right answers wait for the end of the run
    bool isEmpty() const { return timeLimitMinutes == 0 && questionsDrawn == 0 && !feedbackAtEnd; }
    bool operator==(const ExamSettings &) const = default;
};

inline constexpr int MinTimeLimit = 1;   // minutes
inline constexpr int MaxTimeLimit = 600; // minutes
inline constexpr int MinQuestionsDrawn = 6;

// A settings line, after the closed-choices lines; one per setting, in this order:
//   "SETTING","TimeLimit","<minutes>"  CR LF   whole minutes, MinTimeLimit to MaxTimeLimit
//   "SETTING","Questions","<n>"        CR LF   MinQuestionsDrawn <= n <= the test's questions
//   "SETTING","Feedback","AtEnd"       CR LF
inline constexpr char SettingLineTag[] = "SETTING";
inline constexpr char TimeLimitSetting[] = "TimeLimit";
inline constexpr char QuestionsSetting[] = "Questions";
inline constexpr char FeedbackSetting[] = "Feedback";
inline constexpr char FeedbackAtEndValue[] = "AtEnd";

bool isTimeLimit(int minutes);
// Whether drawn questions can be drawn from a test of questionCount questions.
bool isDraw(int drawn, qsizetype questionCount);

// The settings lines a save writes for a test of questionCount questions, CR LF ends. A time
// limit out of its range or a draw the test cannot give is not written.
QString examSettingLines(const ExamSettings &exam, qsizetype questionCount);

// Takes the fields of one settings line (its tag first) into exam, for a test of questionCount
// questions. Empty when taken; otherwise why the line is left out: a setting of another name, a
// value that is not one of its own, a line of more or fewer than three fields, or a setting that
// was taken from an earlier line.
QString takeSettingLine(const QList<QString> &fields, qsizetype questionCount, ExamSettings &exam);

// What the exam is, for a status line: "Exam: 20 minutes, 30 of 120 questions, marks at the
// end", with only the settings that are set; empty for a test without settings.
QString describeExam(const ExamSettings &exam, qsizetype questionCount);

} // namespace quorvin::testfiles
