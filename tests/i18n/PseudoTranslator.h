#pragma once

#include <QSet>
#include <QString>
#include <QTranslator>

namespace quorvin::testing {

// A stand-in language that shows which texts the program's catalogues hold: every text of the
// catalogue read (and every text of Qt's own, which its catalogues hold) comes out wrapped in
// markers and a third longer, "Start" as "⟦Start~~⟧"; a text the catalogue lacks, or that is
// asked for under another context, comes out unchanged.
class PseudoTranslator : public QTranslator
{
public:
    // Reads the messages of a Qt Linguist catalogue (.ts). False when it cannot be read.
    bool readCatalogue(const QString &tsFile);

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    static QString marked(const QString &text);
    static bool isMarked(const QString &text);

    qsizetype messageCount() const { return m_messages.size(); }

private:
    static QString key(const QString &context, const QString &source,
                       const QString &disambiguation);
    QSet<QString> m_messages;
};

} // namespace quorvin::testing
