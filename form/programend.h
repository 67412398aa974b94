#pragma once

// Ending the program. The window's Exit and its close, and a pick made from the command
// line, all end here, so that whatever has to happen before the process goes happens for
// each of them: a colour the program copied stays on the clipboard.
[[noreturn]] void endTheProgram(int status = 0);
