<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_AU">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Open-source notices</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Checking your age range</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Audio to MP3, on your device</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Noise reduction</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Noise reduction and voice enhancement are made for speech; music may sound altered.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Voice enhancement</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>The conversion paused while Tavrel was in the background. It continues when you return.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel keeps converting while you use other apps.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Converting to MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Choose your MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>The conversion was cancelled.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Convert to MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Converting</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Delete this MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Only mono and stereo audio can be converted.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>This recording is longer than four hours.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>This file contains no audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>The MP3 could not be written.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>A file with this name already exists.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>This file type is not supported. Choose an M4A, AAC or WAV file.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>The audio could not be played.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>The audio in this file could not be read.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>This file is larger than 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel could not use its storage on this device.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>The MP3 may be larger than the original at this quality.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Estimated size</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>The MP3 was copied.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Copy file</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>No app could open the MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Open with…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” already exists there. Replace it with this copy?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Save a copy…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>The copy could not be saved.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>The copy was saved.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Saving the copy…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>The folder could not be shown.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Copy address</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Send feedback</translation>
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
App: %1$@
Version: %2$@
System: %3$@
Language: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ feedback</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Tell us what works and what does not.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>No mail app? Write to this address instead:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Your message goes only to us. Attach a recording only if you want to.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>denoised</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>declicked</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>voice</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Parent folder</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Keep Tavrel open until the conversion is finished.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>See all</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>See all MP3s</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>No MP3s yet</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Your converted files will appear here.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Right-click an MP3 or use its delete button to remove it.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Recent MP3s</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Plays everywhere</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Pick a recording and get a clean MP3 in seconds.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Turn a recording into an MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Choose audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Shared files stay on this device.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Bring audio from other apps</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Preparing audio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Sound recorders and file managers can all send audio to Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Find the recording</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Open the folder or app where you keep the audio file.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Choose “Open With”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Choose Tavrel or Send to Tavrel</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importing from other apps</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>The audio could not be deleted. Please try again.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Your choices</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>You decide which files to convert, keep, share or delete.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Questions about privacy? Write to us.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Delete all local audio</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>This removes every imported file and every MP3 that Tavrel keeps on this device.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Delete all local audio?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>All local audio was deleted.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licence agreement</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Full privacy policy</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Your recordings are processed and stored only on this device.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Contact details are not available in this version.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Retention</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Files stay until you delete them or remove the app.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privacy and support</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Listen to original</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Converting</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Playback position</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Playback speed</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Everything stays on your device.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Small files for speech.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Clear, detailed sound for music.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>The highest MP3 quality.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Constant bit rate for the widest compatibility.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>A good balance for most recordings.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>The MP3 could not be renamed.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>The extension .mp3 is kept.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Repair clicks</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>“%@” can now be turned on.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Too many clicks to repair safely.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld click found</numerusform>
            <numerusform>%lld clicks found</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Find short clicks and pops and listen before you repair them.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Next click</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>No clicks found.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Playing: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Click %1$lld at %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Listen to a repaired click to turn on the repair.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Repaired</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Find clicks</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Stopped: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Click repair</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Adjust</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Convert another</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Your original file is unchanged.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Your MP3 is ready</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Verified</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Rate Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Some system texts follow the language of your device.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Choose the language of Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>System language</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Step 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Midnight</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Dark with warm highlights.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Light and calm.</translation>
    </message>
</context>
</TS>
