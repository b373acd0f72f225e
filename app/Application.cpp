#include "Application.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTranslator>
#include <exception>
#include <memory>
#include <vector>

#include "WindowSystemStart.h"
#include "banner/Banner.h"
#include "messages/Translation.h"

namespace kkuuk {
namespace {

// The families of the font the banners are drawn in, made known to Qt; none if it cannot load.
// Qt is given the file's bytes, read once, so that the text boxes cannot change with the file
// (or stop the program, cut short under Qt's mapping of it).
QStringList RegisterBannerFont() {
    const std::string path = MainFontPath();
    int id = -1;
    try {
        const std::vector<unsigned char> bytes = ReadFontFile(path);
        id = QFontDatabase::addApplicationFontFromData(QByteArray(
            reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    } catch (const FontError& error) {
        qWarning("kkuuk: %s", error.what());
    }
    if (id < 0) {
        const std::string warning =
            Translate("cannot load the font %s; Korean text may show as boxes", {path});
        qWarning("kkuuk: %s", warning.c_str());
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

// Qt's own words, as its dialogs' buttons, in the user's language, from Qt's translations
// (Debian's qt6-translations-l10n).
void LoadQtTranslations(QApplication& application) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator->setParent(&application);
        QApplication::installTranslator(translator.release());
    }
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
    LoadQtTranslations(*this);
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
