<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ਫ਼ਾਈਲਾਂ ਇੱਕ ਜਾਂ ਦੋ ਚੈਨਲਾਂ ਵਾਲੀਆਂ M4A, AAC ਜਾਂ WAV ਹੋ ਸਕਦੀਆਂ ਹਨ, ਵੱਧ ਤੋਂ ਵੱਧ 500 MB ਅਤੇ ਚਾਰ ਘੰਟੇ ਲੰਬੀਆਂ।</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ਓਪਨ-ਸੋਰਸ ਸੂਚਨਾਵਾਂ</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel ਤੁਹਾਡੀ ਆਡੀਓ ਇਸੇ ਡੀਵਾਈਸ &apos;ਤੇ ਬਦਲਦਾ ਹੈ। ਇਹ ਕੋਈ ਰਿਕਾਰਡਿੰਗ ਕਿਤੇ ਨਹੀਂ ਭੇਜਦਾ ਅਤੇ ਕੋਈ ਡਾਟਾ ਇਕੱਠਾ ਨਹੀਂ ਕਰਦਾ।</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>ਬਾਰੇ</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>ਖੇਤਰੀ ਨਿਯਮਾਂ ਮੁਤਾਬਕ Tavrel ਵਰਤਣ ਤੋਂ ਪਹਿਲਾਂ ਸਾਨੂੰ ਪੁਸ਼ਟੀ ਕਰਨੀ ਪੈਂਦੀ ਹੈ ਕਿ ਤੁਸੀਂ ਆਪਣਾ ਉਮਰ-ਵਰਗ ਸਾਂਝਾ ਕੀਤਾ ਹੈ।</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>ਤੁਹਾਡਾ ਉਮਰ-ਵਰਗ ਜਾਂਚਿਆ ਜਾ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ਆਡੀਓ ਤੋਂ MP3, ਤੁਹਾਡੇ ਡੀਵਾਈਸ &apos;ਤੇ</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>ਸ਼ੋਰ ਘਟਾਉਣਾ</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>ਸ਼ੋਰ ਘਟਾਉਣਾ ਅਤੇ ਆਵਾਜ਼ ਸੁਧਾਰ ਬੋਲਚਾਲ ਲਈ ਬਣੇ ਹਨ; ਸੰਗੀਤ ਬਦਲਿਆ ਹੋਇਆ ਲੱਗ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>ਆਵਾਜ਼ ਸੁਧਾਰ</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel ਬੈਕਗ੍ਰਾਊਂਡ ਵਿੱਚ ਸੀ, ਇਸ ਲਈ ਰੂਪਾਂਤਰਨ ਰੁਕ ਗਿਆ। ਤੁਹਾਡੇ ਵਾਪਸ ਆਉਣ &apos;ਤੇ ਇਹ ਜਾਰੀ ਰਹੇਗਾ।</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>ਜਦੋਂ ਤੁਸੀਂ ਹੋਰ ਐਪਾਂ ਵਰਤਦੇ ਹੋ, Tavrel ਬਦਲਣਾ ਜਾਰੀ ਰੱਖਦਾ ਹੈ।</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3 ਵਿੱਚ ਬਦਲਿਆ ਜਾ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>ਆਪਣਾ MP3 ਚੁਣੋ</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>ਰੂਪਾਂਤਰਨ ਰੱਦ ਕਰ ਦਿੱਤਾ ਗਿਆ।</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3 ਵਿੱਚ ਬਦਲੋ</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>ਬਦਲਿਆ ਜਾ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>ਕੀ ਇਹ MP3 ਮਿਟਾਉਣਾ ਹੈ?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>ਹੋ ਗਿਆ</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>ਸਿਰਫ਼ ਮੋਨੋ ਅਤੇ ਸਟੀਰੀਓ ਆਡੀਓ ਬਦਲੀ ਜਾ ਸਕਦੀ ਹੈ।</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>ਇਹ ਰਿਕਾਰਡਿੰਗ ਚਾਰ ਘੰਟਿਆਂ ਤੋਂ ਲੰਬੀ ਹੈ।</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>ਇਸ ਫ਼ਾਈਲ ਵਿੱਚ ਕੋਈ ਆਡੀਓ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 ਲਿਖੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>ਇਸ ਨਾਮ ਦੀ ਫ਼ਾਈਲ ਪਹਿਲਾਂ ਤੋਂ ਮੌਜੂਦ ਹੈ।</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>ਇਹ ਫ਼ਾਈਲ ਕਿਸਮ ਸਮਰਥਿਤ ਨਹੀਂ ਹੈ। M4A, AAC ਜਾਂ WAV ਫ਼ਾਈਲ ਚੁਣੋ।</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>ਕੁਝ ਗ਼ਲਤ ਹੋ ਗਿਆ। ਕਿਰਪਾ ਕਰਕੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ਫ਼ਾਈਲ ਖੋਲ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ਆਡੀਓ ਚਲਾਈ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>ਇਸ ਫ਼ਾਈਲ ਦੀ ਆਡੀਓ ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>ਇਹ ਫ਼ਾਈਲ 500 MB ਤੋਂ ਵੱਡੀ ਹੈ।</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ਇਸ ਡੀਵਾਈਸ &apos;ਤੇ ਆਪਣੀ ਸਟੋਰੇਜ ਨਹੀਂ ਵਰਤ ਸਕਿਆ।</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>ਕੁਝ ਗ਼ਲਤ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>ਇਸ ਗੁਣਵੱਤਾ &apos;ਤੇ MP3 ਮੂਲ ਫ਼ਾਈਲ ਤੋਂ ਵੱਡੀ ਹੋ ਸਕਦੀ ਹੈ।</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>ਅੰਦਾਜ਼ਨ ਆਕਾਰ</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>ਐਕਸਪੋਰਟ ਕਰੋ</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 ਕਾਪੀ ਹੋ ਗਈ।</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ਫ਼ਾਈਲ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>ਕੋਈ ਵੀ ਐਪ MP3 ਨਹੀਂ ਖੋਲ੍ਹ ਸਕੀ।</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>ਇਸ ਨਾਲ ਖੋਲ੍ਹੋ…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>ਬਦਲੋ</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ਉੱਥੇ ਪਹਿਲਾਂ ਤੋਂ ਮੌਜੂਦ ਹੈ। ਕੀ ਇਸਨੂੰ ਇਸ ਕਾਪੀ ਨਾਲ ਬਦਲਣਾ ਹੈ?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>ਰੱਖਿਅਤ ਕਰੋ</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>ਇੱਕ ਕਾਪੀ ਰੱਖਿਅਤ ਕਰੋ…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>ਕਾਪੀ ਰੱਖਿਅਤ ਨਹੀਂ ਕੀਤੀ ਜਾ ਸਕੀ।</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>ਕਾਪੀ ਰੱਖਿਅਤ ਹੋ ਗਈ।</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>ਕਾਪੀ ਰੱਖਿਅਤ ਕੀਤੀ ਜਾ ਰਹੀ ਹੈ…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ਫ਼ੋਲਡਰ ਦਿਖਾਇਆ ਨਹੀਂ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>ਫ਼ੋਲਡਰ ਵਿੱਚ ਦਿਖਾਓ</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>ਕਾਪੀ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>ਪਤਾ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>ਫੀਡਬੈਕ ਭੇਜੋ</translation>
    </message>
    <message id="feedback.emailBody">
        <source>


—
App: %1$@
Version: %2$@
System: %3$@
Language: %4$@</source>
        <translation>


—
ਐਪ: %1$@
ਵਰਜਨ: %2$@
ਸਿਸਟਮ: %3$@
ਭਾਸ਼ਾ: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ ਬਾਰੇ ਫੀਡਬੈਕ</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>ਸਾਨੂੰ ਦੱਸੋ ਕਿ ਕੀ ਠੀਕ ਚੱਲਦਾ ਹੈ ਅਤੇ ਕੀ ਨਹੀਂ।</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>ਮੇਲ ਐਪ ਨਹੀਂ ਹੈ? ਇਸ ਦੀ ਥਾਂ ਇਸ ਪਤੇ &apos;ਤੇ ਲਿਖੋ:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>ਤੁਹਾਡਾ ਸੁਨੇਹਾ ਸਿਰਫ਼ ਸਾਡੇ ਕੋਲ ਆਉਂਦਾ ਹੈ। ਰਿਕਾਰਡਿੰਗ ਤਾਂ ਹੀ ਨੱਥੀ ਕਰੋ ਜੇ ਤੁਸੀਂ ਚਾਹੋ।</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>ਫੀਡਬੈਕ</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>ਮੂਲ</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ਸ਼ੋਰਰਹਿਤ</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ਕਲਿੱਕਰਹਿਤ</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>ਆਵਾਜ਼</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>ਫੋਲਡਰ</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>ਉੱਪਰਲਾ ਫੋਲਡਰ</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>ਰੂਪਾਂਤਰਨ ਪੂਰਾ ਹੋਣ ਤੱਕ Tavrel ਖੁੱਲ੍ਹਾ ਰੱਖੋ।</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>ਸਭ ਦੇਖੋ</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>ਸਾਰੀਆਂ MP3 ਦੇਖੋ</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>ਹਾਲੇ ਕੋਈ MP3 ਨਹੀਂ</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>ਤੁਹਾਡੀਆਂ ਬਦਲੀਆਂ ਫ਼ਾਈਲਾਂ ਇੱਥੇ ਦਿਖਾਈ ਦੇਣਗੀਆਂ।</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 ਹਟਾਉਣ ਲਈ ਉਸ &apos;ਤੇ ਸੱਜਾ-ਕਲਿੱਕ ਕਰੋ ਜਾਂ ਨਾਲ ਵਾਲੇ ਰੱਦੀ ਡੱਬੇ &apos;ਤੇ ਕਲਿੱਕ ਕਰੋ।</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>ਹਾਲੀਆ MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>ਪਿੱਛੇ</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>ਹਰ ਥਾਂ ਚੱਲਦੀ ਹੈ</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>ਆਊਟਪੁੱਟ</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>ਸਰੋਤ</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>ਕੋਈ ਰਿਕਾਰਡਿੰਗ ਚੁਣੋ ਅਤੇ ਕੁਝ ਸਕਿੰਟਾਂ ਵਿੱਚ ਸਾਫ਼ MP3 ਪਾਓ।</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>ਰਿਕਾਰਡਿੰਗ ਨੂੰ MP3 ਵਿੱਚ ਬਦਲੋ</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ਆਡੀਓ ਚੁਣੋ</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>ਸਾਂਝੀਆਂ ਕੀਤੀਆਂ ਫ਼ਾਈਲਾਂ ਇਸੇ ਡੀਵਾਈਸ &apos;ਤੇ ਰਹਿੰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>ਹੋਰ ਐਪਾਂ ਤੋਂ ਆਡੀਓ ਲਿਆਓ</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ਆਡੀਓ ਤਿਆਰ ਹੋ ਰਹੀ ਹੈ…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>ਰਿਕਾਰਡਰ ਅਤੇ ਫ਼ਾਈਲ ਮੈਨੇਜਰ Tavrel ਨੂੰ ਆਡੀਓ ਭੇਜ ਸਕਦੇ ਹਨ।</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>ਰਿਕਾਰਡਿੰਗ ਲੱਭੋ</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>ਉਹ ਫੋਲਡਰ ਜਾਂ ਐਪ ਖੋਲ੍ਹੋ ਜਿਸ ਵਿੱਚ ਆਡੀਓ ਫ਼ਾਈਲ ਹੈ।</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“ਇਸ ਨਾਲ ਖੋਲ੍ਹੋ” ਚੁਣੋ</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ਫ਼ਾਈਲ &apos;ਤੇ ਸੱਜਾ-ਕਲਿੱਕ ਕਰੋ ਅਤੇ “ਇਸ ਨਾਲ ਖੋਲ੍ਹੋ” (KDE) ਜਾਂ “Open With…” (GNOME “ਫਾਇਲਾਂ”) ਚੁਣੋ।</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” ਜਾਂ “Send to Tavrel” ਚੁਣੋ</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” ਫ਼ਾਈਲ ਨੂੰ ਤੁਰੰਤ ਐਪ ਵਿੱਚ ਖੋਲ੍ਹਦਾ ਹੈ। “Send to Tavrel” ਇੱਕ ਕਾਪੀ ਰੱਖਦਾ ਹੈ, ਅਤੇ ਅਗਲੀ ਵਾਰ ਜਦੋਂ ਤੁਸੀਂ Tavrel ਖੋਲ੍ਹਦੇ ਹੋ ਜਾਂ ਇਸ &apos;ਤੇ ਵਾਪਸ ਆਉਂਦੇ ਹੋ, Tavrel ਉਹ ਕਾਪੀ ਇੰਪੋਰਟ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>ਹੋਰ ਐਪਾਂ ਤੋਂ ਇੰਪੋਰਟ</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ਆਡੀਓ ਮਿਟਾਈ ਨਹੀਂ ਜਾ ਸਕੀ। ਕਿਰਪਾ ਕਰਕੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>ਤੁਹਾਡੀਆਂ ਚੋਣਾਂ</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>ਕਿਹੜੀਆਂ ਫ਼ਾਈਲਾਂ ਬਦਲਣੀਆਂ, ਰੱਖਣੀਆਂ, ਸਾਂਝੀਆਂ ਕਰਨੀਆਂ ਜਾਂ ਮਿਟਾਉਣੀਆਂ ਹਨ, ਇਹ ਤੁਸੀਂ ਤੈਅ ਕਰਦੇ ਹੋ।</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>ਸੰਪਰਕ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>ਨਿੱਜਤਾ ਬਾਰੇ ਸਵਾਲ ਹਨ? ਸਾਨੂੰ ਲਿਖੋ।</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel ਦੀ ਸਾਰੀ ਆਡੀਓ ਮਿਟਾਓ</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>ਇਸ ਨਾਲ Tavrel ਵੱਲੋਂ ਇਸ ਡੀਵਾਈਸ &apos;ਤੇ ਰੱਖੀਆਂ ਸਾਰੀਆਂ ਇੰਪੋਰਟ ਕੀਤੀਆਂ ਫ਼ਾਈਲਾਂ ਅਤੇ ਸਾਰੀਆਂ MP3 ਹਟ ਜਾਣਗੀਆਂ।</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>ਕੀ Tavrel ਦੀ ਸਾਰੀ ਆਡੀਓ ਮਿਟਾਉਣੀ ਹੈ?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel ਦੀ ਸਾਰੀ ਆਡੀਓ ਮਿਟਾ ਦਿੱਤੀ ਗਈ।</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ਈਮੇਲ</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>ਲਾਇਸੈਂਸ ਸਮਝੌਤਾ</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>ਪੂਰੀ ਨਿੱਜਤਾ ਨੀਤੀ</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>ਤੁਹਾਡੀਆਂ ਰਿਕਾਰਡਿੰਗਾਂ ਸਿਰਫ਼ ਇਸੇ ਡੀਵਾਈਸ &apos;ਤੇ ਪ੍ਰੋਸੈੱਸ ਅਤੇ ਸਟੋਰ ਹੁੰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>ਇਸ ਵਰਜਨ ਵਿੱਚ ਸੰਪਰਕ ਵੇਰਵੇ ਉਪਲਬਧ ਨਹੀਂ ਹਨ।</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>ਨਿੱਜਤਾ</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>ਸੰਭਾਲ ਦੀ ਮਿਆਦ</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>ਫ਼ਾਈਲਾਂ ਤਦ ਤੱਕ ਰਹਿੰਦੀਆਂ ਹਨ ਜਦ ਤੱਕ ਤੁਸੀਂ ਉਨ੍ਹਾਂ ਨੂੰ ਮਿਟਾ ਨਾ ਦਿਓ ਜਾਂ ਐਪ ਨਾ ਹਟਾ ਦਿਓ।</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>ਸਹਾਇਤਾ</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>ਨਿੱਜਤਾ ਅਤੇ ਸਹਾਇਤਾ</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>ਸੁਣੋ</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>ਮੂਲ ਸੁਣੋ</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>ਸੈੱਟਅੱਪ</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>ਰੂਪਾਂਤਰਨ</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>ਨਤੀਜਾ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>ਰੋਕੋ</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>ਪਲੇਬੈਕ ਦੀ ਸਥਿਤੀ</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>ਪਲੇਬੈਕ ਦੀ ਰਫ਼ਤਾਰ</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>ਸਭ ਕੁਝ ਤੁਹਾਡੇ ਡੀਵਾਈਸ &apos;ਤੇ ਹੀ ਰਹਿੰਦਾ ਹੈ।</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>ਕੰਪੈਕਟ</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>ਬੋਲਚਾਲ ਲਈ ਛੋਟੀਆਂ ਫ਼ਾਈਲਾਂ।</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>ਉੱਚ</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>ਸੰਗੀਤ ਲਈ ਸਾਫ਼, ਬਾਰੀਕੀਆਂ ਭਰੀ ਧੁਨੀ।</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>ਵੱਧ ਤੋਂ ਵੱਧ</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>MP3 ਦੀ ਸਭ ਤੋਂ ਉੱਚੀ ਗੁਣਵੱਤਾ।</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>ਸਭ ਤੋਂ ਵੱਧ ਅਨੁਕੂਲਤਾ ਲਈ ਸਥਿਰ ਬਿਟ ਰੇਟ।</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>ਸਿਫ਼ਾਰਸ਼ੀ</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>ਮਿਆਰੀ</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>ਜ਼ਿਆਦਾਤਰ ਰਿਕਾਰਡਿੰਗਾਂ ਲਈ ਵਧੀਆ ਸੰਤੁਲਨ।</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>ਗੁਣਵੱਤਾ</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 ਦਾ ਨਾਮ ਬਦਲਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 ਐਕਸਟੈਂਸ਼ਨ ਬਣੀ ਰਹਿੰਦੀ ਹੈ।</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>ਨਾਮ</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>ਰੱਖਿਅਤ ਕਰੋ</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>ਨਾਮ ਬਦਲੋ</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>ਕਲਿੱਕ ਠੀਕ ਕਰੋ</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>ਹੁਣ “%@” ਚਾਲੂ ਕੀਤਾ ਜਾ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>ਸੁਰੱਖਿਅਤ ਢੰਗ ਨਾਲ ਠੀਕ ਕਰਨ ਲਈ ਕਲਿੱਕ ਬਹੁਤ ਜ਼ਿਆਦਾ ਹਨ।</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld ਕਲਿੱਕ ਮਿਲਿਆ</numerusform>
            <numerusform>%lld ਕਲਿੱਕ ਮਿਲੇ</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ਛੋਟੇ ਕਲਿੱਕ ਅਤੇ ਪੌਪ ਲੱਭੋ ਅਤੇ ਠੀਕ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ ਉਨ੍ਹਾਂ ਨੂੰ ਸੁਣੋ।</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>ਅਗਲਾ ਕਲਿੱਕ</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>ਕੋਈ ਕਲਿੱਕ ਨਹੀਂ ਮਿਲਿਆ।</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>ਮੂਲ</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>ਚੱਲ ਰਿਹਾ ਹੈ: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>ਕਲਿੱਕ %1$lld, %2$@ ਸਕਿੰਟ &apos;ਤੇ</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>ਮੁਰੰਮਤ ਚਾਲੂ ਕਰਨ ਲਈ ਠੀਕ ਕੀਤਾ ਕਲਿੱਕ ਸੁਣੋ।</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>ਠੀਕ ਕੀਤਾ</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>ਕਲਿੱਕ ਲੱਭੋ</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>ਰੁਕਿਆ: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>ਕਲਿੱਕ ਮੁਰੰਮਤ</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>ਬਦਲਾਅ ਕਰੋ</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>ਇੱਕ ਹੋਰ ਫ਼ਾਈਲ ਬਦਲੋ</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>ਤੁਹਾਡੀ ਮੂਲ ਫ਼ਾਈਲ ਨਹੀਂ ਬਦਲੀ।</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>ਤੁਹਾਡੀ MP3 ਤਿਆਰ ਹੈ</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>ਪੁਸ਼ਟੀ ਕੀਤੀ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel ਨੂੰ ਰੇਟਿੰਗ ਦਿਓ</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>ਦਿੱਖ</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>ਕੁਝ ਸਿਸਟਮ ਲਿਖਤਾਂ ਤੁਹਾਡੇ ਡੀਵਾਈਸ ਦੀ ਭਾਸ਼ਾ ਮੁਤਾਬਕ ਹੁੰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel ਦੀ ਭਾਸ਼ਾ ਚੁਣੋ।</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>ਸਿਸਟਮ ਦੀ ਭਾਸ਼ਾ</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>ਕਦਮ 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>ਅੱਧੀ ਰਾਤ</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>ਨਿੱਘੇ ਰੰਗਾਂ ਨਾਲ ਗੂੜ੍ਹਾ।</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>ਸਟੂਡੀਓ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>ਹਲਕਾ ਅਤੇ ਸ਼ਾਂਤ।</translation>
    </message>
</context>
</TS>
