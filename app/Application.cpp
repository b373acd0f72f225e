#include "Application.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>
#include <exception>

#include "WindowSystemStart.h"
#include "banner/Banner.h"

namespace kkuuk {
namespace {

// The families of the font the banners are drawn in, made known to Qt; none if it cannot load.
QStringList RegisterBannerFont() {
    const std::string path = MainFontPath();
    const int id = QFontDatabase::addApplicationFont(QFile::decodeName(path.c_str()));
    if (id < 0) {
        qWarning("kkuuk: cannot load the font %s; Korean text may show as boxes", path.c_str());
        return {};
    }
    return QFontDatabase::applicationFontFamilies(id);
}

// The window asks for Gulim, a Windows face; these look alike and all have Hangul. The banner
// font, which has every Hangul syllable and both signs, comes last, so that the window is
// readable where no Korean face is installed.
void SubstituteKoreanFaces(const QStringList& bannerFamilies) {
    QFont::insertSubstitutions(
        QStringLiteral("굴림"),
        QStringList{QStringLiteral("Baekmuk Gulim"), QStringLiteral("UnDotum"),
                    QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR"),
                    QStringLiteral("Noto Sans KR"), QStringLiteral("Baekmuk Dotum")} +
            bannerFamilies);
}

}  // namespace
}  // namespace kkuuk

// Resources of a static library are registered by hand, outside any namespace.
static void RegisterResources() {
    Q_INIT_RESOURCE(kkuuk);
}

namespace kkuuk {

Application::Application(int& argc, char** argv)
    : QApplication(window_system_start::Watch(argc), argv) {
    window_system_start::Done();
    RegisterResources();
    SubstituteKoreanFaces(RegisterBannerFont());
    setWindowIcon(QIcon(QStringLiteral(":/kkuuk/kkuuk.png")));
    // Wayland desktops match the window to its desktop entry, and so to its icon, by this id.
    setDesktopFileName(QStringLiteral("test.kkuuk.kkuuk"));
}

void Application::Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ShowCurrentException();
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

void Application::ShowCurrentException() {
    QString message;
    try {
        throw;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QStringLiteral("알 수 없는 오류가 일어났습니다.");
    }
    if (auto* application = qobject_cast<Application*>(instance())) {
        application->ShowException(message);
    }
}

void Application::ShowException(const QString& message) {
    if (showingException_) {
        return;
    }
    showingException_ = true;
    QMessageBox::critical(activeWindow(), applicationName(), message);
    showingException_ = false;
}

}  // namespace kkuuk
