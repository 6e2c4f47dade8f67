#include "ConverterErrors.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/Cancellation.h"

QString converterErrorKey(const std::exception_ptr& error)
{
    using tavrel::ConversionError;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ConversionError& failure) {
        switch (failure.which()) {
        //% "This file type is not supported. Choose an M4A, AAC or WAV file."
        case ConversionError::unsupportedFile: return QStringLiteral(QT_TRID_NOOP("error.format"));
        //% "This file contains no audio."
        case ConversionError::emptyAudio: return QStringLiteral(QT_TRID_NOOP("error.empty"));
        //% "This file is larger than 500 MB."
        case ConversionError::tooLarge: return QStringLiteral(QT_TRID_NOOP("error.size"));
        //% "This recording is longer than four hours."
        case ConversionError::tooLong: return QStringLiteral(QT_TRID_NOOP("error.duration"));
        //% "Only mono and stereo audio can be converted."
        case ConversionError::unsupportedChannels: return QStringLiteral(QT_TRID_NOOP("error.channels"));
        //% "The audio in this file could not be read."
        case ConversionError::unreadableAudio: return QStringLiteral(QT_TRID_NOOP("error.read"));
        //% "The MP3 could not be written."
        case ConversionError::encoderFailed: return QStringLiteral(QT_TRID_NOOP("error.encode"));
        //% "A file with this name already exists."
        case ConversionError::outputExists: return QStringLiteral(QT_TRID_NOOP("error.exists"));
        }
    } catch (...) {
    }
    //% "Something went wrong. Please try again."
    return QStringLiteral(QT_TRID_NOOP("error.general"));
}

bool isCancellation(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const tavrel::CancellationError&) {
        return true;
    } catch (...) {
    }
    return false;
}
