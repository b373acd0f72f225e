/*
 * Lets callers read a line edit's text with the input method's unfinished composition included, at
 * the place where it is being typed.
 */
#include "ComposingLineEdit.h"

#include <QInputMethodEvent>
#include <algorithm>

QString ComposingLineEdit::textAsShown() const {
    QString shown = text();
    // Works on a copy, and the limit keeps a remembered position inside a text that has since
    // become shorter.
    return shown.insert(std::min(preeditPosition_, shown.size()), preedit_);
}

void ComposingLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The base class goes first because committed text moves the cursor, and the position after
    // that is wanted.
    QLineEdit::inputMethodEvent(event);
    preedit_ = event->preeditString();
    preeditPosition_ = cursorPosition();
}
