<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Fișierele pot fi M4A, AAC sau WAV, cu unul sau două canale, de până la 500 MB și patru ore.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Mențiuni open source</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel îți convertește audio pe acest dispozitiv. Nu trimite înregistrări nicăieri și nu colectează date.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regulile din regiunea ta ne cer să confirmăm că ai partajat o categorie de vârstă înainte să folosești Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Se verifică categoria de vârstă</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Din audio în MP3, pe dispozitivul tău</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Reducerea zgomotului</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Reducerea zgomotului și îmbunătățirea vocii sunt gândite pentru vorbire; muzica poate suna diferit.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Îmbunătățirea vocii</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Conversia s-a întrerupt cât timp Tavrel a fost în fundal. Continuă când revii.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel continuă conversia în timp ce folosești alte aplicații.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Conversie în MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Alege-ți MP3-ul</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Conversia a fost anulată.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Convertește în MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Se convertește</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Ștergi acest MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Se poate converti doar audio mono sau stereo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Această înregistrare durează mai mult de patru ore.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Acest fișier nu conține audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3-ul nu a putut fi scris.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Există deja un fișier cu acest nume.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Acest tip de fișier nu este acceptat. Alege un fișier M4A, AAC sau WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>A apărut o problemă. Încearcă din nou.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Fișierul nu a putut fi deschis.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Audio nu a putut fi redat.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Audio din acest fișier nu a putut fi citit.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Acest fișier depășește 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel nu și-a putut folosi spațiul de stocare pe acest dispozitiv.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>A apărut o problemă</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>La această calitate, MP3-ul poate fi mai mare decât originalul.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Dimensiune estimată</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3-ul a fost copiat.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Copiază fișierul</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Nicio aplicație nu a putut deschide MP3-ul.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Deschide cu…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Înlocuiește</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>„%@” există deja acolo. Îl înlocuiești cu această copie?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Salvează o copie…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Copia nu a putut fi salvată.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Copia a fost salvată.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Se salvează copia…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Dosarul nu a putut fi afișat.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Afișează în dosar</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Copiază adresa</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Trimite feedback</translation>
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
Aplicație: %1$@
Versiune: %2$@
Sistem: %3$@
Limbă: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Feedback despre %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Spune-ne ce funcționează și ce nu.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Nu ai o aplicație de e-mail? Scrie-ne la această adresă:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Mesajul tău ajunge doar la noi. Atașează o înregistrare doar dacă vrei.</translation>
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
        <translation>fără-zgomot</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>fără-clicuri</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>voce</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Dosarul părinte</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Ține Tavrel deschis până se termină conversia.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Vezi tot</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Vezi toate MP3-urile</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Încă nu ai MP3-uri</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Fișierele convertite vor apărea aici.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Fă clic dreapta pe un MP3 sau apasă coșul de lângă el ca să-l elimini.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3-uri recente</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Se redă oriunde</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Rezultat</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Sursă</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Alege o înregistrare și obține un MP3 curat în câteva secunde.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Transformă o înregistrare în MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Alege audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Fișierele partajate rămân pe acest dispozitiv.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Adu audio din alte aplicații</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Se pregătește audio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Aplicațiile de înregistrare și managerele de fișiere pot trimite audio către Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Găsește înregistrarea</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Deschide dosarul sau aplicația în care se află fișierul audio.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Alege „Deschide cu”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Fă clic dreapta pe fișier și alege „Deschide cu” (KDE) sau „Open With…” (Fișiere din GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Alege „Tavrel” sau „Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>„Tavrel” deschide imediat fișierul în aplicație. „Send to Tavrel” păstrează o copie, pe care Tavrel o importă data viitoare când deschizi Tavrel sau revii la Tavrel.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Import din alte aplicații</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Audio nu a putut fi șters. Încearcă din nou.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Alegerile tale</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Tu decizi ce fișiere convertești, păstrezi, partajezi sau ștergi.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Întrebări despre confidențialitate? Scrie-ne.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Șterge tot conținutul audio local</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Se vor elimina toate fișierele importate și toate MP3-urile pe care Tavrel le păstrează pe acest dispozitiv.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Ștergi tot conținutul audio local?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tot conținutul audio local a fost șters.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Acord de licență</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Politica de confidențialitate completă</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Înregistrările tale sunt procesate și stocate doar pe acest dispozitiv.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Datele de contact nu sunt disponibile în această versiune.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Confidențialitate</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Păstrare</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Fișierele rămân până când le ștergi sau elimini aplicația.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Asistență</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Confidențialitate și asistență</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Ascultă</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Ascultă originalul</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Configurare</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Conversie</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Poziția redării</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Viteza redării</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Totul rămâne pe dispozitivul tău.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compactă</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Fișiere mici pentru vorbire.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Ridicată</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Sunet clar și detaliat pentru muzică.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximă</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Cea mai bună calitate MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Rată de biți constantă pentru cea mai largă compatibilitate.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Recomandată</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Un echilibru bun pentru majoritatea înregistrărilor.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3-ul nu a putut fi redenumit.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Extensia .mp3 se păstrează.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Repară clicurile</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Acum poți activa „%@”.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Prea multe clicuri pentru o reparare sigură.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld clic găsit</numerusform>
            <numerusform>%lld clicuri găsite</numerusform>
            <numerusform>%lld de clicuri găsite</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Găsește clicurile și pocniturile scurte și ascultă-le înainte să le repari.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Clicul următor</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nu s-au găsit clicuri.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Se redă: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Clicul %1$lld la %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Ascultă un clic reparat ca să activezi repararea.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Reparat</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Caută clicuri</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Oprit: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Repararea clicurilor</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Ajustează</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Convertește alt fișier</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Fișierul original a rămas neschimbat.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3-ul tău e gata</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Verificat</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Reîncearcă</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Evaluează Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Aspect</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Unele texte de sistem urmează limba dispozitivului.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Alege limba pentru Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Limba sistemului</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Pasul 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Miez de noapte</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Întunecat, cu accente calde.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Luminos și liniștit.</translation>
    </message>
</context>
</TS>
