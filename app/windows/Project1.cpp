/*
 * Starts the Windows program, building the form inside Guard, so its failure is shown, and after
 * application, so COM outlasts it.
 */
#include <windows.h>

#include "Application.h"
#include "messages/Translation.h"
#include "ui/windows/Unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    kkuuk::UseUserLanguage();
    kkuuk::Application application;
    int status = 0;
    kkuuk::Application::Guard([&] {
        TForm1 form(kkuuk::Application::Guard);
        ShowWindow(form.Handle(), show);
        status = application.Run();
    });
    return status;
}
