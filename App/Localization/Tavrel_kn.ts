<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ಫೈಲ್‌ಗಳು ಒಂದು ಅಥವಾ ಎರಡು ಚಾನೆಲ್‌ಗಳ M4A, AAC ಅಥವಾ WAV ಆಗಿರಬಹುದು; ಗರಿಷ್ಠ 500 MB ಮತ್ತು ನಾಲ್ಕು ಗಂಟೆ ಉದ್ದ.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ಓಪನ್ ಸೋರ್ಸ್ ಸೂಚನೆಗಳು</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel ನಿಮ್ಮ ಆಡಿಯೊವನ್ನು ಈ ಸಾಧನದಲ್ಲೇ ಪರಿವರ್ತಿಸುತ್ತದೆ. ಇದು ಯಾವುದೇ ರೆಕಾರ್ಡಿಂಗ್ ಅನ್ನು ಎಲ್ಲಿಗೂ ಕಳುಹಿಸುವುದಿಲ್ಲ ಮತ್ತು ಯಾವುದೇ ಡೇಟಾ ಸಂಗ್ರಹಿಸುವುದಿಲ್ಲ.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>ಕುರಿತು</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>ಪ್ರಾದೇಶಿಕ ನಿಯಮಗಳ ಪ್ರಕಾರ, ನೀವು Tavrel ಬಳಸುವ ಮೊದಲು ವಯೋಮಿತಿಯನ್ನು ಹಂಚಿಕೊಂಡಿದ್ದೀರಿ ಎಂದು ನಾವು ಖಚಿತಪಡಿಸಬೇಕು.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>ನಿಮ್ಮ ವಯೋಮಿತಿಯನ್ನು ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ಆಡಿಯೊದಿಂದ MP3, ನಿಮ್ಮ ಸಾಧನದಲ್ಲೇ</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>ಗದ್ದಲ ಕಡಿತ</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>ಗದ್ದಲ ಕಡಿತ ಮತ್ತು ಧ್ವನಿ ಸುಧಾರಣೆ ಮಾತಿಗಾಗಿ ರೂಪಿಸಲಾಗಿದೆ; ಸಂಗೀತ ಬದಲಾದಂತೆ ಕೇಳಿಸಬಹುದು.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>ಧ್ವನಿ ಸುಧಾರಣೆ</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel ಹಿನ್ನೆಲೆಯಲ್ಲಿದ್ದಾಗ ಪರಿವರ್ತನೆ ವಿರಾಮಗೊಂಡಿತು. ನೀವು ಹಿಂತಿರುಗಿದಾಗ ಮುಂದುವರಿಯುತ್ತದೆ.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>ನೀವು ಇತರ ಆ್ಯಪ್‌ಗಳನ್ನು ಬಳಸುವಾಗಲೂ Tavrel ಪರಿವರ್ತನೆಯನ್ನು ಮುಂದುವರಿಸುತ್ತದೆ.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3 ಗೆ ಪರಿವರ್ತಿಸಲಾಗುತ್ತಿದೆ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ರದ್ದುಮಾಡಿ</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>ನಿಮ್ಮ MP3 ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>ಪರಿವರ್ತನೆಯನ್ನು ರದ್ದುಮಾಡಲಾಗಿದೆ.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3 ಗೆ ಪರಿವರ್ತಿಸಿ</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>ಪರಿವರ್ತಿಸಲಾಗುತ್ತಿದೆ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ಅಳಿಸಿ</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>ಈ MP3 ಅಳಿಸಬೇಕೇ?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>ಮುಗಿದಿದೆ</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>ಮೊನೊ ಮತ್ತು ಸ್ಟೀರಿಯೊ ಆಡಿಯೊವನ್ನು ಮಾತ್ರ ಪರಿವರ್ತಿಸಬಹುದು.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>ಈ ರೆಕಾರ್ಡಿಂಗ್ ನಾಲ್ಕು ಗಂಟೆಗಳಿಗಿಂತ ಉದ್ದವಾಗಿದೆ.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>ಈ ಫೈಲ್‌ನಲ್ಲಿ ಆಡಿಯೊ ಇಲ್ಲ.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 ಬರೆಯಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>ಈ ಹೆಸರಿನ ಫೈಲ್ ಈಗಾಗಲೇ ಇದೆ.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>ಈ ಫೈಲ್ ಪ್ರಕಾರಕ್ಕೆ ಬೆಂಬಲವಿಲ್ಲ. M4A, AAC ಅಥವಾ WAV ಫೈಲ್ ಆಯ್ಕೆಮಾಡಿ.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>ಏನೋ ತಪ್ಪಾಗಿದೆ. ದಯವಿಟ್ಟು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ಫೈಲ್ ತೆರೆಯಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ಆಡಿಯೊ ಪ್ಲೇ ಮಾಡಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>ಈ ಫೈಲ್‌ನ ಆಡಿಯೊ ಓದಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>ಈ ಫೈಲ್ 500 MB ಗಿಂತ ದೊಡ್ಡದಾಗಿದೆ.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ಈ ಸಾಧನದಲ್ಲಿ ತನ್ನ ಸಂಗ್ರಹಣೆಯನ್ನು ಬಳಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>ಏನೋ ತಪ್ಪಾಗಿದೆ</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>ಈ ಗುಣಮಟ್ಟದಲ್ಲಿ MP3 ಮೂಲ ಫೈಲ್‌ಗಿಂತ ದೊಡ್ಡದಾಗಿರಬಹುದು.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>ಅಂದಾಜು ಗಾತ್ರ</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>ರಫ್ತು ಮಾಡಿ</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 ನಕಲಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ಫೈಲ್ ನಕಲಿಸಿ</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>ಯಾವುದೇ ಆ್ಯಪ್‌ಗೆ MP3 ತೆರೆಯಲು ಸಾಧ್ಯವಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>ಇದರೊಂದಿಗೆ ತೆರೆಯಿರಿ…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>ಬದಲಾಯಿಸಿ</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ಈಗಾಗಲೇ ಅಲ್ಲಿದೆ. ಅದನ್ನು ಈ ನಕಲಿನೊಂದಿಗೆ ಬದಲಾಯಿಸಬೇಕೇ?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>ಉಳಿಸಿ</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>ನಕಲನ್ನು ಉಳಿಸಿ…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>ನಕಲನ್ನು ಉಳಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>ನಕಲನ್ನು ಉಳಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>ನಕಲನ್ನು ಉಳಿಸಲಾಗುತ್ತಿದೆ…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ಫೋಲ್ಡರ್ ತೋರಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>ಫೋಲ್ಡರ್‌ನಲ್ಲಿ ತೋರಿಸಿ</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>ನಕಲಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>ವಿಳಾಸ ನಕಲಿಸಿ</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>ಪ್ರತಿಕ್ರಿಯೆ ಕಳುಹಿಸಿ</translation>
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
ಆ್ಯಪ್: %1$@
ಆವೃತ್ತಿ: %2$@
ಸಿಸ್ಟಂ: %3$@
ಭಾಷೆ: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ ಕುರಿತು ಪ್ರತಿಕ್ರಿಯೆ</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>ಯಾವುದು ಕೆಲಸ ಮಾಡುತ್ತದೆ, ಯಾವುದು ಮಾಡುವುದಿಲ್ಲ ಎಂದು ನಮಗೆ ತಿಳಿಸಿ.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>ಮೇಲ್ ಆ್ಯಪ್ ಇಲ್ಲವೇ? ಬದಲಿಗೆ ಈ ವಿಳಾಸಕ್ಕೆ ಬರೆಯಿರಿ:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>ನಿಮ್ಮ ಸಂದೇಶ ನಮಗೆ ಮಾತ್ರ ತಲುಪುತ್ತದೆ. ನೀವು ಬಯಸಿದರೆ ಮಾತ್ರ ರೆಕಾರ್ಡಿಂಗ್ ಲಗತ್ತಿಸಿ.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>ಪ್ರತಿಕ್ರಿಯೆ</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>ಮೂಲ</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ಗದ್ದಲರಹಿತ</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ಕ್ಲಿಕ್ರಹಿತ</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>ಧ್ವನಿ</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>ಫೋಲ್ಡರ್</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>ತೆರೆಯಿರಿ</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>ಮೂಲ ಫೋಲ್ಡರ್</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>ಪರಿವರ್ತನೆ ಮುಗಿಯುವವರೆಗೆ Tavrel ತೆರೆದಿಡಿ.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>ಎಲ್ಲವನ್ನೂ ನೋಡಿ</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>ಎಲ್ಲಾ MP3 ಗಳನ್ನು ನೋಡಿ</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>ಇನ್ನೂ MP3 ಗಳಿಲ್ಲ</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>ನೀವು ಪರಿವರ್ತಿಸಿದ ಫೈಲ್‌ಗಳು ಇಲ್ಲಿ ಕಾಣಿಸುತ್ತವೆ.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 ತೆಗೆದುಹಾಕಲು ಅದರ ಮೇಲೆ ರೈಟ್-ಕ್ಲಿಕ್ ಮಾಡಿ ಅಥವಾ ಪಕ್ಕದ ಕಸದಬುಟ್ಟಿ ಕ್ಲಿಕ್ ಮಾಡಿ.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>ಇತ್ತೀಚಿನ MP3 ಗಳು</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>ಹಿಂದೆ</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>ಎಲ್ಲೆಡೆ ಪ್ಲೇ ಆಗುತ್ತದೆ</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>ಔಟ್‌ಪುಟ್</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>ಮೂಲ</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>ರೆಕಾರ್ಡಿಂಗ್ ಆಯ್ಕೆಮಾಡಿ, ಕೆಲವೇ ಸೆಕೆಂಡುಗಳಲ್ಲಿ ಸ್ವಚ್ಛ MP3 ಪಡೆಯಿರಿ.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>ರೆಕಾರ್ಡಿಂಗ್ ಅನ್ನು MP3 ಗೆ ಪರಿವರ್ತಿಸಿ</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ಆಡಿಯೊ ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>ಹಂಚಿಕೊಂಡ ಫೈಲ್‌ಗಳು ಈ ಸಾಧನದಲ್ಲೇ ಉಳಿಯುತ್ತವೆ.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>ಇತರ ಆ್ಯಪ್‌ಗಳಿಂದ ಆಡಿಯೊ ತನ್ನಿ</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ಆಡಿಯೊ ಸಿದ್ಧಪಡಿಸಲಾಗುತ್ತಿದೆ…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>ರೆಕಾರ್ಡರ್‌ಗಳು ಮತ್ತು ಫೈಲ್ ಮ್ಯಾನೇಜರ್‌ಗಳು Tavrel ಗೆ ಆಡಿಯೊ ಕಳುಹಿಸಬಹುದು.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>ರೆಕಾರ್ಡಿಂಗ್ ಹುಡುಕಿ</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>ಆಡಿಯೊ ಫೈಲ್ ಇರುವ ಫೋಲ್ಡರ್ ಅಥವಾ ಆ್ಯಪ್ ತೆರೆಯಿರಿ.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“Open With” ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ಫೈಲ್ ಮೇಲೆ ರೈಟ್-ಕ್ಲಿಕ್ ಮಾಡಿ “Open With” (KDE) ಅಥವಾ “Open With…” (GNOME “ಕಡತಗಳು”) ಆಯ್ಕೆಮಾಡಿ.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” ಅಥವಾ “Send to Tavrel” ಆಯ್ಕೆಮಾಡಿ</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” ಫೈಲ್ ಅನ್ನು ತಕ್ಷಣ ಆ್ಯಪ್‌ನಲ್ಲಿ ತೆರೆಯುತ್ತದೆ. “Send to Tavrel” ಒಂದು ನಕಲನ್ನು ಇಟ್ಟುಕೊಳ್ಳುತ್ತದೆ; ನೀವು ಮುಂದಿನ ಬಾರಿ Tavrel ತೆರೆದಾಗ ಅಥವಾ ಅದಕ್ಕೆ ಹಿಂತಿರುಗಿದಾಗ Tavrel ಆ ನಕಲನ್ನು ಆಮದು ಮಾಡುತ್ತದೆ.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>ಇತರ ಆ್ಯಪ್‌ಗಳಿಂದ ಆಮದು</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ಆಡಿಯೊ ಅಳಿಸಲಾಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>ನಿಮ್ಮ ಆಯ್ಕೆಗಳು</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>ಯಾವ ಫೈಲ್‌ಗಳನ್ನು ಪರಿವರ್ತಿಸಬೇಕು, ಇಟ್ಟುಕೊಳ್ಳಬೇಕು, ಹಂಚಿಕೊಳ್ಳಬೇಕು ಅಥವಾ ಅಳಿಸಬೇಕು ಎಂಬುದನ್ನು ನೀವೇ ನಿರ್ಧರಿಸುತ್ತೀರಿ.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>ಸಂಪರ್ಕ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>ಗೌಪ್ಯತೆಯ ಬಗ್ಗೆ ಪ್ರಶ್ನೆಗಳಿವೆಯೇ? ನಮಗೆ ಬರೆಯಿರಿ.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel ನ ಎಲ್ಲಾ ಆಡಿಯೊ ಅಳಿಸಿ</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>ಅಳಿಸಿ</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>ಇದು Tavrel ಈ ಸಾಧನದಲ್ಲಿ ಇಟ್ಟಿರುವ ಎಲ್ಲಾ ಆಮದು ಮಾಡಿದ ಫೈಲ್‌ಗಳು ಮತ್ತು ಎಲ್ಲಾ MP3 ಗಳನ್ನು ತೆಗೆದುಹಾಕುತ್ತದೆ.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel ನ ಎಲ್ಲಾ ಆಡಿಯೊ ಅಳಿಸಬೇಕೇ?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel ನ ಎಲ್ಲಾ ಆಡಿಯೊ ಅಳಿಸಲಾಗಿದೆ.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ಇಮೇಲ್</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>ಪರವಾನಗಿ ಒಪ್ಪಂದ</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>ಸಂಪೂರ್ಣ ಗೌಪ್ಯತಾ ನೀತಿ</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>ನಿಮ್ಮ ರೆಕಾರ್ಡಿಂಗ್‌ಗಳನ್ನು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಸಂಸ್ಕರಿಸಿ ಸಂಗ್ರಹಿಸಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>ಈ ಆವೃತ್ತಿಯಲ್ಲಿ ಸಂಪರ್ಕ ವಿವರಗಳು ಲಭ್ಯವಿಲ್ಲ.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>ಗೌಪ್ಯತೆ</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>ಸಂಗ್ರಹ ಅವಧಿ</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>ನೀವು ಅಳಿಸುವವರೆಗೆ ಅಥವಾ ಆ್ಯಪ್ ತೆಗೆದುಹಾಕುವವರೆಗೆ ಫೈಲ್‌ಗಳು ಉಳಿಯುತ್ತವೆ.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>ಬೆಂಬಲ</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>ಗೌಪ್ಯತೆ ಮತ್ತು ಬೆಂಬಲ</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>ಆಲಿಸಿ</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>ಮೂಲವನ್ನು ಆಲಿಸಿ</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>ಸೆಟಪ್</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>ಪರಿವರ್ತನೆ</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>ಫಲಿತಾಂಶ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>ವಿರಾಮ</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>ಪ್ಲೇಬ್ಯಾಕ್ ಸ್ಥಾನ</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>ಪ್ಲೇಬ್ಯಾಕ್ ವೇಗ</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>ಎಲ್ಲವೂ ನಿಮ್ಮ ಸಾಧನದಲ್ಲೇ ಉಳಿಯುತ್ತದೆ.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>ಸಾಂದ್ರ</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>ಮಾತಿಗಾಗಿ ಸಣ್ಣ ಫೈಲ್‌ಗಳು.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>ಉನ್ನತ</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>ಸಂಗೀತಕ್ಕಾಗಿ ಸ್ಪಷ್ಟ, ವಿವರಪೂರ್ಣ ಆಡಿಯೊ.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>ಗರಿಷ್ಠ</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>ಅತ್ಯುನ್ನತ MP3 ಗುಣಮಟ್ಟ.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>ವ್ಯಾಪಕ ಹೊಂದಾಣಿಕೆಗಾಗಿ ಸ್ಥಿರ ಬಿಟ್ ದರ.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>ಶಿಫಾರಸು ಮಾಡಲಾಗಿದೆ</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>ಪ್ರಮಾಣಿತ</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>ಹೆಚ್ಚಿನ ರೆಕಾರ್ಡಿಂಗ್‌ಗಳಿಗೆ ಉತ್ತಮ ಸಮತೋಲನ.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>ಗುಣಮಟ್ಟ</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 ಮರುಹೆಸರಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 ವಿಸ್ತರಣೆ ಹಾಗೆಯೇ ಉಳಿಯುತ್ತದೆ.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>ಉಳಿಸಿ</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>ಮರುಹೆಸರಿಸಿ</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>ಕ್ಲಿಕ್‌ಗಳನ್ನು ಸರಿಪಡಿಸಿ</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>ಈಗ “%@” ಆನ್ ಮಾಡಬಹುದು.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>ಸುರಕ್ಷಿತವಾಗಿ ಸರಿಪಡಿಸಲು ಕ್ಲಿಕ್‌ಗಳು ತುಂಬಾ ಹೆಚ್ಚಾಗಿವೆ.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld ಕ್ಲಿಕ್ ಪತ್ತೆಯಾಗಿದೆ</numerusform>
            <numerusform>%lld ಕ್ಲಿಕ್‌ಗಳು ಪತ್ತೆಯಾಗಿವೆ</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ಚಿಕ್ಕ ಕ್ಲಿಕ್‌ಗಳು ಮತ್ತು ಪಾಪ್‌ಗಳನ್ನು ಹುಡುಕಿ, ಸರಿಪಡಿಸುವ ಮೊದಲು ಅವುಗಳನ್ನು ಆಲಿಸಿ.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>ಮುಂದಿನ ಕ್ಲಿಕ್</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>ಯಾವುದೇ ಕ್ಲಿಕ್ ಪತ್ತೆಯಾಗಿಲ್ಲ.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>ಮೂಲ</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>ಪ್ಲೇ ಆಗುತ್ತಿದೆ: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>ಕ್ಲಿಕ್ %1$lld, %2$@ ಸೆಕೆಂಡ್‌ನಲ್ಲಿ</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>ಸರಿಪಡಿಸುವಿಕೆಯನ್ನು ಆನ್ ಮಾಡಲು ಸರಿಪಡಿಸಿದ ಕ್ಲಿಕ್ ಆಲಿಸಿ.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>ಸರಿಪಡಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>ಕ್ಲಿಕ್‌ಗಳನ್ನು ಹುಡುಕಿ</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>ನಿಲ್ಲಿಸಲಾಗಿದೆ: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>ಕ್ಲಿಕ್ ಸರಿಪಡಿಸುವಿಕೆ</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>ಹೊಂದಿಸಿ</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>ಇನ್ನೊಂದನ್ನು ಪರಿವರ್ತಿಸಿ</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>ನಿಮ್ಮ ಮೂಲ ಫೈಲ್ ಬದಲಾಗಿಲ್ಲ.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>ನಿಮ್ಮ MP3 ಸಿದ್ಧವಾಗಿದೆ</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>ಪರಿಶೀಲಿಸಲಾಗಿದೆ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel ಗೆ ರೇಟಿಂಗ್ ನೀಡಿ</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>ನೋಟ</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>ಭಾಷೆ</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>ಕೆಲವು ಸಿಸ್ಟಂ ಪಠ್ಯಗಳು ನಿಮ್ಮ ಸಾಧನದ ಭಾಷೆಯನ್ನು ಅನುಸರಿಸುತ್ತವೆ.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel ನ ಭಾಷೆ ಆಯ್ಕೆಮಾಡಿ.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>ಸಿಸ್ಟಂ ಭಾಷೆ</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>ಸೆಟ್ಟಿಂಗ್‌ಗಳು</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>ಹಂತ 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>ಮಧ್ಯರಾತ್ರಿ</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>ಬೆಚ್ಚನೆಯ ಬಣ್ಣಗಳೊಂದಿಗೆ ಗಾಢ.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>ಸ್ಟುಡಿಯೊ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>ತಿಳಿ ಮತ್ತು ಶಾಂತ.</translation>
    </message>
</context>
</TS>
