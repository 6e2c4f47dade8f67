<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>கோப்புகள் ஒன்று அல்லது இரண்டு சேனல்கள் கொண்ட M4A, AAC அல்லது WAV ஆக இருக்கலாம்; அதிகபட்சம் 500 MB, நான்கு மணிநேரம்.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>திறந்த மூல அறிவிப்புகள்</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel உங்கள் ஆடியோவை இந்தச் சாதனத்திலேயே மாற்றுகிறது. இது பதிவுகளை எங்கும் அனுப்பாது, எந்தத் தரவையும் சேகரிக்காது.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>அறிமுகம்</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>பிராந்திய விதிகளின்படி, Tavrel-ஐப் பயன்படுத்தும் முன் நீங்கள் வயது வரம்பைப் பகிர்ந்துள்ளீர்கள் என்பதை நாங்கள் உறுதிசெய்ய வேண்டும்.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>உங்கள் வயது வரம்பைச் சரிபார்க்கிறது</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ஆடியோவிலிருந்து MP3, உங்கள் சாதனத்திலேயே</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>இரைச்சல் குறைப்பு</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>இரைச்சல் குறைப்பும் குரல் மேம்பாடும் பேச்சுக்காக உருவாக்கப்பட்டவை; இசை மாறுபட்டு ஒலிக்கலாம்.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>குரல் மேம்பாடு</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel பின்னணியில் இருந்தபோது மாற்றம் இடைநிறுத்தப்பட்டது. நீங்கள் திரும்பியதும் தொடரும்.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>நீங்கள் பிற ஆப்ஸைப் பயன்படுத்தும்போதும் Tavrel மாற்றிக்கொண்டே இருக்கும்.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3-க்கு மாற்றுகிறது</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>உங்கள் MP3-ஐத் தேர்வுசெய்யுங்கள்</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>மாற்றம் ரத்துசெய்யப்பட்டது.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3-க்கு மாற்று</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>மாற்றுகிறது</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>இந்த MP3-ஐ நீக்கவா?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>முடிந்தது</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>மோனோ, ஸ்டீரியோ ஆடியோவை மட்டுமே மாற்ற முடியும்.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>இந்தப் பதிவு நான்கு மணிநேரத்தை விட நீளமானது.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>இந்தக் கோப்பில் ஆடியோ இல்லை.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3-ஐ எழுத முடியவில்லை.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>இந்தப் பெயரில் ஏற்கெனவே ஒரு கோப்பு உள்ளது.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>இந்தக் கோப்பு வகை ஆதரிக்கப்படவில்லை. M4A, AAC அல்லது WAV கோப்பைத் தேர்வுசெய்யுங்கள்.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>ஏதோ தவறாகிவிட்டது. மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>கோப்பைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ஆடியோவை இயக்க முடியவில்லை.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>இந்தக் கோப்பிலுள்ள ஆடியோவைப் படிக்க முடியவில்லை.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>இந்தக் கோப்பு 500 MB-ஐ விடப் பெரியது.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>இந்தச் சாதனத்தில் Tavrel தனது சேமிப்பகத்தைப் பயன்படுத்த முடியவில்லை.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>ஏதோ தவறாகிவிட்டது</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>இந்தத் தரத்தில் MP3 அசல் கோப்பை விடப் பெரிதாக இருக்கலாம்.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>மதிப்பிடப்பட்ட அளவு</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>ஏற்றுமதி செய்</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 நகலெடுக்கப்பட்டது.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>கோப்பை நகலெடு</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>எந்த ஆப்பாலும் MP3-ஐத் திறக்க முடியவில்லை.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>இதன் மூலம் திற…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>மாற்றீடு செய்</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ஏற்கெனவே அங்கு உள்ளது. இந்த நகலால் அதை மாற்றீடு செய்யவா?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>நகலைச் சேமி…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>நகலைச் சேமிக்க முடியவில்லை.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>நகல் சேமிக்கப்பட்டது.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>நகலைச் சேமிக்கிறது…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>கோப்புறையைக் காட்ட முடியவில்லை.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>கோப்புறையில் காட்டு</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>நகலெடுக்கப்பட்டது</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>முகவரியை நகலெடு</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>கருத்தை அனுப்பு</translation>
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
ஆப்: %1$@
பதிப்பு: %2$@
சிஸ்டம்: %3$@
மொழி: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ பற்றிய கருத்து</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>எது வேலை செய்கிறது, எது செய்யவில்லை என்று எங்களிடம் சொல்லுங்கள்.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>அஞ்சல் ஆப் இல்லையா? அதற்குப் பதிலாக இந்த முகவரிக்கு எழுதுங்கள்:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>உங்கள் செய்தி எங்களுக்கு மட்டுமே வரும். விரும்பினால் மட்டும் பதிவை இணைக்கவும்.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>கருத்து</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>அசல்</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>இரைச்சலற்றது</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>கிளிக்கற்றது</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>குரல்</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>கோப்புறை</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>மேல் கோப்புறை</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>மாற்றம் முடியும் வரை Tavrel-ஐத் திறந்தே வைத்திருங்கள்.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>அனைத்தையும் காண்</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>அனைத்து MP3-களையும் காண்</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>இன்னும் MP3 எதுவும் இல்லை</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>நீங்கள் மாற்றிய கோப்புகள் இங்கே தோன்றும்.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3-ஐ அகற்ற அதன் மீது வலது கிளிக் செய்யுங்கள் அல்லது அருகிலுள்ள குப்பைத்தொட்டியைக் கிளிக் செய்யுங்கள்.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>சமீபத்திய MP3-கள்</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>எங்கும் இயங்கும்</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>வெளியீடு</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>மூலம்</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>ஒரு பதிவைத் தேர்வுசெய்து, சில நொடிகளில் தெளிவான MP3-ஐப் பெறுங்கள்.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>பதிவை MP3 ஆக மாற்றுங்கள்</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ஆடியோவைத் தேர்வுசெய்</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>பகிர்ந்த கோப்புகள் இந்தச் சாதனத்திலேயே இருக்கும்.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>பிற ஆப்ஸிலிருந்து ஆடியோவைக் கொண்டுவாருங்கள்</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ஆடியோவைத் தயார்செய்கிறது…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>ரெக்கார்டர்களும் கோப்பு மேலாளர்களும் Tavrel-க்கு ஆடியோவை அனுப்பலாம்.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>பதிவைக் கண்டறியுங்கள்</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>ஆடியோ கோப்பு உள்ள கோப்புறையையோ ஆப்பையோ திறங்கள்.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“இதனால் திற” என்பதைத் தேர்வுசெய்யுங்கள்</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>கோப்பின் மீது வலது கிளிக் செய்து “இதனால் திற” (KDE) அல்லது “Open With…” (GNOME “கோப்புகள்”) என்பதைத் தேர்வுசெய்யுங்கள்.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” அல்லது “Send to Tavrel” என்பதைத் தேர்வுசெய்யுங்கள்</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” கோப்பை உடனே ஆப்பில் திறக்கும். “Send to Tavrel” ஒரு நகலை வைத்துக்கொள்ளும்; அடுத்த முறை நீங்கள் Tavrel-ஐத் திறக்கும்போது அல்லது அதற்குத் திரும்பும்போது Tavrel அந்த நகலை இறக்குமதி செய்யும்.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>பிற ஆப்ஸிலிருந்து இறக்குமதி</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ஆடியோவை நீக்க முடியவில்லை. மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>உங்கள் தேர்வுகள்</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>எந்தக் கோப்புகளை மாற்றுவது, வைத்திருப்பது, பகிர்வது அல்லது நீக்குவது என்பதை நீங்களே முடிவுசெய்கிறீர்கள்.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>தொடர்புகொள்ள</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>தனியுரிமை குறித்துக் கேள்விகளா? எங்களுக்கு எழுதுங்கள்.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel-இன் அனைத்து ஆடியோவையும் நீக்கு</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>இது Tavrel இந்தச் சாதனத்தில் வைத்துள்ள இறக்குமதி செய்த அனைத்துக் கோப்புகளையும் அனைத்து MP3-களையும் அகற்றும்.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel-இன் அனைத்து ஆடியோவையும் நீக்கவா?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel-இன் அனைத்து ஆடியோவும் நீக்கப்பட்டது.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>உரிம ஒப்பந்தம்</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>முழுத் தனியுரிமைக் கொள்கை</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>உங்கள் பதிவுகள் இந்தச் சாதனத்தில் மட்டுமே செயலாக்கப்பட்டுச் சேமிக்கப்படுகின்றன.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>இந்தப் பதிப்பில் தொடர்பு விவரங்கள் கிடைக்கவில்லை.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>தனியுரிமை</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>சேமிப்புக் காலம்</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>நீங்கள் நீக்கும் வரை அல்லது ஆப்பை அகற்றும் வரை கோப்புகள் இருக்கும்.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>உதவி</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>தனியுரிமையும் உதவியும்</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>கேள்</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>அசலைக் கேள்</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>அமைவு</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>மாற்றம்</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>முடிவு</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>இடைநிறுத்து</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>இயக்க நிலை</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>இயக்க வேகம்</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>அனைத்தும் உங்கள் சாதனத்திலேயே இருக்கும்.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>சிறியது</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>பேச்சுக்கான சிறிய கோப்புகள்.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>உயர்ந்தது</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>இசைக்கான தெளிவான, நுணுக்கமான ஒலி.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>அதிகபட்சம்</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>MP3-இன் மிக உயர்ந்த தரம்.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>பரந்த இணக்கத்திற்கு நிலையான பிட் ரேட்.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>பரிந்துரைக்கப்பட்டது</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>இயல்பானது</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>பெரும்பாலான பதிவுகளுக்கு நல்ல சமநிலை.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>தரம்</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3-இன் பெயரை மாற்ற முடியவில்லை.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 நீட்டிப்பு அப்படியே இருக்கும்.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>பெயர் மாற்று</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>கிளிக்குகளைச் சரிசெய்</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>இப்போது “%@” இயக்கலாம்.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>பாதுகாப்பாகச் சரிசெய்ய கிளிக்குகள் மிக அதிகம்.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld கிளிக் கண்டறியப்பட்டது</numerusform>
            <numerusform>%lld கிளிக்குகள் கண்டறியப்பட்டன</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>குறுகிய கிளிக்குகளையும் பாப் ஒலிகளையும் கண்டறிந்து, சரிசெய்யும் முன் கேளுங்கள்.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>அடுத்த கிளிக்</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>கிளிக்குகள் எதுவும் கண்டறியப்படவில்லை.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>அசல்</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>இயங்குகிறது: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>கிளிக் %1$lld, %2$@ வினாடியில்</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>சரிசெய்தலை இயக்க, சரிசெய்யப்பட்ட ஒரு கிளிக்கைக் கேளுங்கள்.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>சரிசெய்யப்பட்டது</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>கிளிக்குகளைக் கண்டறி</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>நிறுத்தப்பட்டது: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>கிளிக் சரிசெய்தல்</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>மாற்றியமை</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>இன்னொன்றை மாற்று</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>உங்கள் அசல் கோப்பு மாறவில்லை.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>உங்கள் MP3 தயார்</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>சரிபார்க்கப்பட்டது</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel-ஐ மதிப்பிடுங்கள்</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>தோற்றம்</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>சில சிஸ்டம் உரைகள் உங்கள் சாதனத்தின் மொழியைப் பின்பற்றும்.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel-இன் மொழியைத் தேர்வுசெய்யுங்கள்.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>சிஸ்டம் மொழி</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>அமைப்புகள்</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>படி 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>நள்ளிரவு</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>கதகதப்பான வண்ணங்களுடன் அடர்நிறம்.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>ஸ்டுடியோ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>வெளிர்நிறமும் அமைதியும்.</translation>
    </message>
</context>
</TS>
