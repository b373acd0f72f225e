#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "ui/Unit1.h"

// The banner the engine makes of utf8, line by line.
QStringList BannerOf(const std::string& utf8);

QStringList MemoLines(const TForm1& form);

// Closes the next modal box once it is up and keeps its title and text.
struct BoxWatcher {
    QString title;
    QString text;
    int boxesSeen = 0;

    void CloseNextBox();
};

// One form for every test, made anew for each; the tests are grouped in files by what they
// exercise.
class Unit1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithTheDesignedForm();
    void drawsCaptionsInAKoreanFace();
    void bannerLooksAsWhenShapedInFull();
    void staysWhollyOnTheScreen();
    void windowStatesKeepTheWindowAndItsBanner_data();
    void windowStatesKeepTheWindowAndItsBanner();
    void tabMovesEditButtonMemo();
    void buttonShowsTheBanner_data();
    void buttonShowsTheBanner();
    void enterInEditDoesNothing();
    void emptyTextKeepsTheBannerAndASecondReplacesIt();
    void committedInputConvertsLikeTypedText();
    void composingSyllableCountsOnce_data();
    void composingSyllableCountsOnce();
    void loneSurrogateBecomesReplacementCharacter();
    void memoKeepsTheLinesAppendedBeforeAFailure();
    void longPasteConvertsWholeAndTheWindowAnswersAfterwards();
    void wideBannerComesRowByRowWhileTheWindowPaintsAndCloses();
    void tooWideBannerIsRefusedWithTheLimitAndKeepsTheBox();
    void failureShowsOneBoxAndTheWindowGoesOn();
    void eachLabelClickStartsOneBrowserOnTheAddress();
    void browserThatCannotStartShowsTheReasonAndChangesNothing();

private:
    static QString ReadAll(const QString& path);

    std::unique_ptr<TForm1> form_;
};
