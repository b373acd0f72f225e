#pragma once

#include <QLineEdit>
#include <QString>

// A line edit that knows the text an input method is still composing in it (a Hangul syllable
// before it is finished), which it shows at the cursor but which text() does not hold yet.
class ComposingLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // text() with the text being composed where it is shown. Reading it asks nothing of the input
    // method: committing on its behalf would have some input methods commit the syllable twice.
    QString textAsShown() const;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString preedit_;
    qsizetype preeditPosition_ = 0;
};
