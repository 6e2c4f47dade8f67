<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ફાઇલો એક અથવા બે ચૅનલની M4A, AAC અથવા WAV હોઈ શકે, વધુમાં વધુ 500 MB અને ચાર કલાક લાંબી.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ઓપન-સોર્સ સૂચનાઓ</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel તમારા ઑડિયોને આ જ ડિવાઇસ પર કન્વર્ટ કરે છે. તે કોઈ રેકોર્ડિંગ ક્યાંય મોકલતું નથી અને કોઈ ડેટા એકત્ર કરતું નથી.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>વિશે</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>પ્રાદેશિક નિયમો મુજબ Tavrel વાપરતા પહેલાં અમારે ખાતરી કરવી પડે છે કે તમે વયજૂથ શેર કર્યું છે.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>તમારું વયજૂથ તપાસી રહ્યાં છીએ</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ઑડિયોથી MP3, તમારા ડિવાઇસ પર</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>ઘોંઘાટ ઘટાડો</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>ઘોંઘાટ ઘટાડો અને અવાજ સુધારણા બોલચાલ માટે બનાવેલા છે; સંગીત બદલાયેલું લાગી શકે છે.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>અવાજ સુધારણા</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel બૅકગ્રાઉન્ડમાં હતું ત્યારે કન્વર્ઝન થોભી ગયું. તમે પાછા આવશો ત્યારે તે ચાલુ થશે.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>તમે બીજી ઍપ્સ વાપરો ત્યારે પણ Tavrel કન્વર્ટ કરતું રહે છે.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3માં કન્વર્ટ થઈ રહ્યું છે</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>તમારું MP3 પસંદ કરો</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>કન્વર્ઝન રદ થયું.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3માં કન્વર્ટ કરો</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>કન્વર્ટ થઈ રહ્યું છે</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ડિલીટ કરો</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>આ MP3 ડિલીટ કરીએ?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>થઈ ગયું</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>ફક્ત મોનો અને સ્ટીરિયો ઑડિયો કન્વર્ટ કરી શકાય છે.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>આ રેકોર્ડિંગ ચાર કલાકથી લાંબું છે.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>આ ફાઇલમાં કોઈ ઑડિયો નથી.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 લખી શકાયું નહીં.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>આ નામની ફાઇલ પહેલેથી છે.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>આ ફાઇલ પ્રકાર સપોર્ટેડ નથી. M4A, AAC અથવા WAV ફાઇલ પસંદ કરો.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>કંઈક ખોટું થયું. કૃપા કરીને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ફાઇલ ખોલી શકાઈ નહીં.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ઑડિયો વગાડી શકાયો નહીં.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>આ ફાઇલનો ઑડિયો વાંચી શકાયો નહીં.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>આ ફાઇલ 500 MBથી મોટી છે.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel આ ડિવાઇસ પર પોતાનું સ્ટોરેજ વાપરી શક્યું નહીં.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>કંઈક ખોટું થયું</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>આ ગુણવત્તા પર MP3 મૂળ ફાઇલ કરતાં મોટું થઈ શકે છે.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>અંદાજિત કદ</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>એક્સપોર્ટ કરો</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 કૉપિ થઈ ગઈ.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ફાઇલ કૉપિ કરો</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>કોઈ ઍપ MP3 ખોલી શકી નહીં.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>આની સાથે ખોલો…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>બદલો</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ત્યાં પહેલેથી છે. તેને આ કૉપિથી બદલીએ?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>કૉપિ સાચવો…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>કૉપિ સાચવી શકાઈ નહીં.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>કૉપિ સાચવી લેવાઈ.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>કૉપિ સાચવી રહ્યાં છીએ…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ફોલ્ડર બતાવી શકાયું નહીં.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>ફોલ્ડરમાં બતાવો</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>કૉપિ કર્યું</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>સરનામું કૉપિ કરો</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>પ્રતિસાદ મોકલો</translation>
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
ઍપ: %1$@
વર્ઝન: %2$@
સિસ્ટમ: %3$@
ભાષા: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ વિશે પ્રતિસાદ</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>શું કામ કરે છે અને શું નહીં, તે અમને જણાવો.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>મેઇલ ઍપ નથી? તેના બદલે આ સરનામે લખો:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>તમારો સંદેશ ફક્ત અમારી પાસે આવે છે. ઇચ્છો તો જ રેકોર્ડિંગ જોડો.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>પ્રતિસાદ</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>મૂળ</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ઘોંઘાટરહિત</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ક્લિકરહિત</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>અવાજ</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>ફોલ્ડર</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>ખોલો</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>ઉપરનું ફોલ્ડર</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>કન્વર્ઝન પૂરું થાય ત્યાં સુધી Tavrel ખુલ્લું રાખો.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>બધું જુઓ</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>બધી MP3 જુઓ</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>હજી કોઈ MP3 નથી</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>તમારી કન્વર્ટ કરેલી ફાઇલો અહીં દેખાશે.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 દૂર કરવા તેના પર રાઇટ-ક્લિક કરો અથવા બાજુના ટ્રૅશ પર ક્લિક કરો.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>તાજેતરના MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>પાછળ</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>બધે વાગે છે</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>આઉટપુટ</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>સ્રોત</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>રેકોર્ડિંગ પસંદ કરો અને થોડી સેકંડમાં સ્વચ્છ MP3 મેળવો.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>રેકોર્ડિંગને MP3માં ફેરવો</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ઑડિયો પસંદ કરો</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>શેર કરેલી ફાઇલો આ ડિવાઇસ પર જ રહે છે.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>બીજી ઍપ્સમાંથી ઑડિયો લાવો</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ઑડિયો તૈયાર થઈ રહ્યો છે…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>રેકોર્ડર અને ફાઇલ મેનેજર Tavrelને ઑડિયો મોકલી શકે છે.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>રેકોર્ડિંગ શોધો</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>જે ફોલ્ડર કે ઍપમાં ઑડિયો ફાઇલ છે તે ખોલો.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“આની સાથે ખોલો” પસંદ કરો</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ફાઇલ પર રાઇટ-ક્લિક કરો અને “આની સાથે ખોલો” (KDE) અથવા “Open With…” (GNOME ફાઇલો) પસંદ કરો.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” અથવા “Send to Tavrel” પસંદ કરો</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” ફાઇલને તરત જ ઍપમાં ખોલે છે. “Send to Tavrel” એક કૉપિ રાખે છે, અને તમે આગલી વાર Tavrel ખોલો અથવા તેના પર પાછા આવો ત્યારે Tavrel તે કૉપિ ઇમ્પોર્ટ કરે છે.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>બીજી ઍપ્સમાંથી ઇમ્પોર્ટ</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ઑડિયો ડિલીટ થઈ શક્યો નહીં. કૃપા કરીને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>તમારી પસંદગીઓ</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>કઈ ફાઇલો કન્વર્ટ કરવી, રાખવી, શેર કરવી કે ડિલીટ કરવી તે તમે નક્કી કરો છો.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>સંપર્ક</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>ગોપનીયતા વિશે પ્રશ્નો છે? અમને લખો.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrelનો બધો ઑડિયો ડિલીટ કરો</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>ડિલીટ કરો</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>આનાથી Tavrel આ ડિવાઇસ પર રાખે છે તે બધી ઇમ્પોર્ટ કરેલી ફાઇલો અને બધા MP3 દૂર થશે.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrelનો બધો ઑડિયો ડિલીટ કરીએ?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrelનો બધો ઑડિયો ડિલીટ કર્યો.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ઇમેઇલ</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>લાઇસન્સ કરાર</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>સંપૂર્ણ ગોપનીયતા નીતિ</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>તમારાં રેકોર્ડિંગ ફક્ત આ ડિવાઇસ પર જ પ્રોસેસ અને સ્ટોર થાય છે.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>આ વર્ઝનમાં સંપર્ક વિગતો ઉપલબ્ધ નથી.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>ગોપનીયતા</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>સંગ્રહની અવધિ</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>તમે ડિલીટ ન કરો અથવા ઍપ દૂર ન કરો ત્યાં સુધી ફાઇલો રહે છે.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>સહાય</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>ગોપનીયતા અને સહાય</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>સાંભળો</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>મૂળ સાંભળો</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>સેટઅપ</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>કન્વર્ઝન</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>પરિણામ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ઠીક છે</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>થોભાવો</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>પ્લેબૅક સ્થાન</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>પ્લેબૅક ઝડપ</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>બધું તમારા ડિવાઇસ પર જ રહે છે.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>કૉમ્પૅક્ટ</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>બોલચાલ માટે નાની ફાઇલો.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>ઉચ્ચ</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>સંગીત માટે સ્પષ્ટ, ઝીણવટભર્યો ઑડિયો.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>મહત્તમ</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>સૌથી ઊંચી MP3 ગુણવત્તા.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>સૌથી વધુ સુસંગતતા માટે સ્થિર બિટ રેટ.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>ભલામણ કરેલ</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>માનક</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>મોટાભાગનાં રેકોર્ડિંગ માટે સારું સંતુલન.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>ગુણવત્તા</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3નું નામ બદલી શકાયું નહીં.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 એક્સ્ટેન્શન યથાવત્ રહે છે.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>નામ</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>નામ બદલો</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>ક્લિક સુધારો</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>હવે “%@” ચાલુ કરી શકાય છે.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>સલામત રીતે સુધારવા માટે ક્લિક ખૂબ વધારે છે.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld ક્લિક મળ્યો</numerusform>
            <numerusform>%lld ક્લિક મળ્યા</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ટૂંકા ક્લિક અને પૉપ શોધો અને સુધારતાં પહેલાં તેમને સાંભળો.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>આગલો ક્લિક</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>કોઈ ક્લિક મળ્યો નહીં.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>મૂળ</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>વાગી રહ્યું છે: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>ક્લિક %1$lld, %2$@ સેકંડે</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>સુધારણા ચાલુ કરવા સુધારેલો ક્લિક સાંભળો.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>સુધારેલું</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>ક્લિક શોધો</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>બંધ: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>ક્લિક સુધારણા</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>ગોઠવો</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>બીજું કન્વર્ટ કરો</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>તમારી મૂળ ફાઇલ બદલાઈ નથી.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>તમારું MP3 તૈયાર છે</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>ચકાસેલું</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ફરી પ્રયાસ કરો</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrelને રેટિંગ આપો</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>દેખાવ</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>ભાષા</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>કેટલાક સિસ્ટમ ટેક્સ્ટ તમારા ડિવાઇસની ભાષા અનુસરે છે.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrelની ભાષા પસંદ કરો.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>સિસ્ટમની ભાષા</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>સેટિંગ્સ</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>પગલું 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>મધરાત</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>હૂંફાળા રંગો સાથે ઘેરું.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>સ્ટુડિયો</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>આછું અને શાંત.</translation>
    </message>
</context>
</TS>
