#pragma once

#include <QListWidget>

namespace quorvin::ui {

// The file list: the files of one folder that match a pattern ("*.csv"). A click on a file,
// or Enter or Space on the current one, raises clicked(); fileName() is then the file picked.
class FileListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern)

public:
    explicit FileListBox(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    bool setPath(const QString &drivePath);

    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);

    QString fileName() const;             // the selected file's name, or empty
    bool selectFile(const QString &name); // selects without raising clicked()

    void refresh();

Q_SIGNALS:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
};

} // namespace quorvin::ui
