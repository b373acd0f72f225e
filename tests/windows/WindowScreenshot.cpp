// Shows the window, presses "꾸욱" and saves a picture of the window, frame and all, as a PNG
// file named by the one argument. scripts/windows --screenshot runs it under Wine.
#include <windows.h>

#include <wincodec.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/windows/Application.h"
#include "ui/windows/Unit1.h"

namespace {

// Empties the queue, then sleeps for 10 ms so that the wait does not keep a processor busy. The
// time is checked between rounds, so a slow handler can make it run longer.
void PumpMessages(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The window's pixels as 32-bit BGRA rows, top row first.
std::vector<BYTE> Capture(HWND window, int& width, int& height) {
    RECT rect{};
    GetWindowRect(window, &rect);
    width = rect.right - rect.left;
    height = rect.bottom - rect.top;
    // The picture is copied from the screen, which brings in the frame but also anything lying
    // over the window, so the window must be visible and uncovered.
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, old);
    BITMAPINFO info{};
    // The negative height asks for the top row first; a positive one would give the picture upside
    // down.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Four bytes a pixel leave no padding between rows: 600 by 300 pixels take 720000 bytes.
    std::vector<BYTE> pixels(static_cast<std::size_t>(width) * height * 4);
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Lets unique_ptr give up a COM reference through Release, since such an object must not be
// deleted.
struct Released {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface>
using Reference = std::unique_ptr<Interface, Released>;

// FAILED is true for negative results, so success codes other than S_OK pass. The step's name goes
// into the message to show where saving stopped.
void Check(HRESULT result, const char* step) {
    if (FAILED(result)) {
        char text[96];
        std::snprintf(text, sizeof text, "%s failed: error %.8lx", step, result);
        throw std::runtime_error(text);
    }
}

// Builds a chain of factory, stream, encoder and frame, and throws at the first step that fails. A
// raw pointer is wrapped once its call has succeeded, and the references are released in reverse
// order, the frame before the encoder and the stream. COM must already be started on this thread.
void SavePng(const wchar_t* file, std::vector<BYTE>& pixels, int width, int height) {
    IWICImagingFactory* factory = nullptr;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&factory)),
          "Starting the imaging component");
    const Reference<IWICImagingFactory> imaging(factory);
    IWICStream* stream = nullptr;
    Check(imaging->CreateStream(&stream), "Making a stream");
    const Reference<IWICStream> output(stream);
    Check(output->InitializeFromFilename(file, GENERIC_WRITE), "Opening the file");
    IWICBitmapEncoder* encoder = nullptr;
    Check(imaging->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder),
          "Making a PNG encoder");
    const Reference<IWICBitmapEncoder> png(encoder);
    Check(png->Initialize(output.get(), WICBitmapEncoderNoCache), "Starting the encoder");
    IWICBitmapFrameEncode* frame = nullptr;
    Check(png->CreateNewFrame(&frame, nullptr), "Making a frame");
    const Reference<IWICBitmapFrameEncode> picture(frame);
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    Check(picture->Initialize(nullptr), "Starting the frame");
    Check(picture->SetSize(static_cast<UINT>(width), static_cast<UINT>(height)),
          "Sizing the frame");
    Check(picture->SetPixelFormat(&format), "Setting the pixel format");
    // The stride of width * 4 bytes matches the unpadded rows that Capture returns.
    Check(picture->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width) * 4,
                               static_cast<UINT>(pixels.size()), pixels.data()),
          "Writing the pixels");
    // The frame has to be committed before the encoder, which then completes the file.
    Check(picture->Commit(), "Finishing the frame");
    Check(png->Commit(), "Finishing the file");
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when the picture cannot be saved and 0 on success.
int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kkuuk_window_screenshot PICTURE.png\n");
        return 2;
    }
    // Comes before the form and outlives it; it also starts the COM that SavePng relies on.
    kkuuk::Application application;
    TForm1 form(kkuuk::Application::Guard);
    ShowWindow(form.Handle(), SW_SHOW);
    SendMessageW(form.Button1, BM_CLICK, 0, 0);
    // The click has been handled by now, but painting waits in the message queue; without this
    // pause the capture could miss the banner.
    PumpMessages(std::chrono::milliseconds(500));
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels = Capture(form.Handle(), width, height);
    try {
        SavePng(argv[1], pixels, width, height);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kkuuk_window_screenshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
