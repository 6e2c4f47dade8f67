#pragma once

#include "ExtensionContext.h"

class QWindow;

// What the platform does around the extension's window: when the request is
// completed the window is closed and the program's event loop ends.
void dismissOnCompletion(ExtensionContext& context, QWindow* window);
