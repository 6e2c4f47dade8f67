#pragma once

#include <QString>

#include <exception>

// The one table from the failures of the model's operations to the
// localization keys of their messages. The engine's errors carry no text;
// everything that is not one of its ConversionError cases (file errors,
// cancellation, anything unexpected) shows the general text.
QString converterErrorKey(const std::exception_ptr& error);

// Whether `error` is the engine's cancellation: a stop the user asked for,
// which is no failure to report.
bool isCancellation(const std::exception_ptr& error);
