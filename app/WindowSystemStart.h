#pragma once

namespace kkuuk::window_system_start {

// When Qt cannot open the window system it ends the process with abort(), a core file and
// advice to reinstall. Between Watch() and Done(), Qt's own messages are held back; if the start
// fails, the reason is printed as "kkuuk: ..." and the process exits with status 1. Watch()
// returns argc so that it can run before QApplication's constructor; Done() hands the messages
// held back to the usual output.
int& Watch(int& argc);
void Done();

}  // namespace kkuuk::window_system_start
