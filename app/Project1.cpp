/*
 * Runs the Qt program: message language first, then the application, then its one window.
 */
#include "Application.h"
#include "messages/Translation.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    kkuuk::UseUserLanguage();
    kkuuk::Application application(argc, argv);
    TForm1 form(kkuuk::Application::Guard);
    form.show();
    const int status = application.exec();
    return status;
}
