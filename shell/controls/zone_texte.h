#pragma once
// ZoneTexte: the program's multi-line text box. Tab and Shift+Tab move the focus to the next or
// previous control as in a one-line box, so the box's leaving handler runs as for a click
// elsewhere; no tab character is ever typed into the text, whatever key goes with the Tab.
//     Etudes = new ZoneTexte(Frame1);

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStringView>

class ZoneTexte : public QPlainTextEdit {
public:
    explicit ZoneTexte(QWidget* parent = nullptr) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Plain Tab and Shift+Tab never get here (they move the focus); with Ctrl or Alt the key
        // goes on to the window (the workspace's own window switching) instead of the text.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
            e->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
};

namespace ZonesTexte {

// Whether the text holds more than n characters in a row with no blank and no line break.
inline bool sansCoupure(QStringView texte, qsizetype n)
{
    qsizetype suite = 0;
    for (const QChar c : texte)
        if ((suite = c.isSpace() ? 0 : suite + 1) > n)
            return true;
    return false;
}

// Puts a text into a box as setPlainText does. A run of characters longer than any word (a
// damaged file, a register made elsewhere) is wrapped anywhere: looking for a word's end in it
// would hold the box for minutes. The mode changes while the box holds no such run, as a change
// lays the text out again.
inline void fixerTexte(QPlainTextEdit* boite, const QString& texte)
{
    const bool partout = sansCoupure(texte, 1000);
    if (partout)
        boite->setWordWrapMode(QTextOption::WrapAnywhere);
    boite->setPlainText(texte);
    if (!partout)
        boite->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace ZonesTexte
