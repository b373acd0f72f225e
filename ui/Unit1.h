#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "ui/HandlerGuard.h"

class QPlainTextEdit;
class QPushButton;
class ClickableLabel;
class ComposingLineEdit;

namespace Ui {
class TForm1;
}

// The main window: a text box, the button "꾸욱" that turns its text into a banner in the
// banner box, and the distributor's credit link.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(HandlerGuard guard, QWidget* parent = nullptr);
    ~TForm1() override;

    ComposingLineEdit* Edit1;
    QPushButton* Button1;
    QPlainTextEdit* Memo1;
    ClickableLabel* Label1;

public slots:
    void Button1Click();
    void Label1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void KeepOnScreen();

    std::unique_ptr<Ui::TForm1> ui_;
};
