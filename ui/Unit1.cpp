#include "Unit1.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "BannerRows.h"
#include "ComposingLineEdit.h"
#include "FixedSizeWindow.h"
#include "MemoView.h"
#include "ScreenFit.h"
#include "TextConversion.h"
#include "WaitCursor.h"
#include "banner/Banner.h"
#include "platform/BrowserLauncher.h"
#include "ui_Unit1.h"

TForm1::TForm1(HandlerGuard guard, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
    // A dialog border: a title and a close button, nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    ui_->setupUi(this);
    // uic keeps only the size of a top-level form; its place comes from a property of the form.
    move(property("designedPosition").toPoint());
    Edit1 = ui_->Edit1;
    Button1 = ui_->Button1;
    Memo1 = ui_->Memo1;
    Label1 = ui_->Label1;

    // Colours by role, so they follow the desktop's palette: the window in the button face,
    // the credit on the 3D light shade.
    setBackgroundRole(QPalette::Button);
    Label1->setBackgroundRole(QPalette::Midlight);
    Label1->setText(Label1->text().arg(QStringLiteral(KKUUK_DISTRIBUTOR_HOST)));
    Label1->adjustSize();

    KeepFixedSizeThroughWindowStates(*this);

    // Below the banner box, beside the credit, while a wide banner comes in row by row.
    auto* progress = new QProgressBar(this);
    progress->setGeometry(Memo1->x(), Label1->y() - 1, 240, Label1->height() + 2);
    progress->setFormat(QStringLiteral("%v / %m"));
    connect(new BannerRows(*Memo1, *progress), &BannerRows::busyChanged, Button1,
            &QPushButton::setDisabled);

    connect(Button1, &QPushButton::clicked, this,
            [this, guard] { guard([this] { Button1Click(); }); });
    connect(Label1, &ClickableLabel::clicked, this,
            [this, guard] { guard([this] { Label1Click(); }); });
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        KeepOnScreen();
    }
}

// The designed place where the window fits, else just enough inside the screen that shows it.
void TForm1::KeepOnScreen() {
    // pos() is where the frame goes: until the window is first shown, frameGeometry() still
    // places the frame around the client area at pos().
    const QRect frame(pos(), frameGeometry().size());
    const QScreen* shownOn = QGuiApplication::screenAt(frame.center());
    if (!shownOn) {
        shownOn = screen();
    }
    const QPoint place = FitWithin(frame, shownOn->availableGeometry());
    if (place != frame.topLeft()) {
        move(place);
    }
}

// The banner is of the text at the press; while a wide one is still coming into the box, the
// button is disabled and a press does nothing.
void TForm1::Button1Click() {
    if (const BannerRows* rows = BannerRows::Of(*Memo1); rows && rows->IsBusy()) {
        return;
    }
    const WaitCursor waiting;
    // A syllable still being composed counts: it is what Edit1 shows. Clicking the button
    // commits it through the focus change already; when the focus stays, it stays composing.
    const std::string text = Utf8FromText(Edit1->textAsShown());
    MemoView view(Memo1);
    // A banner is text to paste elsewhere: it is drawn at the designed 96 dpi on any screen,
    // as kkuuk-banner draws it, so that no rows are lost to a larger font.
    kkuuk::BuildBanner(text, view);
}

void TForm1::Label1Click() {
    kkuuk::browser::OpenInBrowser(KKUUK_DISTRIBUTOR_URL);
}
