#pragma once

class QWidget;

// Keeps a window of fixed size alive through the states a Wayland compositor can put it in.
// A compositor hands a maximised or full-screen window a size it must take exactly, or it ends
// the connection, and the program with it; the fixed size cannot be that size. So while window
// is maximised or full screen its maximum size is lifted, its controls keep their places and
// the rest shows its background; once the compositor has it back in the normal state, it takes
// its fixed size again. Other window systems keep a fixed window as it is, and window is left
// alone there.
void KeepFixedSizeThroughWindowStates(QWidget& window);
