<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Filerna kan vara M4A, AAC eller WAV med en eller två kanaler, upp till 500 MB och fyra timmar långa.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Information om öppen källkod</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel konverterar ditt ljud på den här enheten. Appen skickar inga inspelningar någonstans och samlar inte in några data.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regionala regler kräver att vi bekräftar att du har delat ett åldersintervall innan du använder Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Kontrollerar ditt åldersintervall</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Ljud till MP3, på din enhet</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Brusreducering</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Brusreducering och röstförbättring är gjorda för tal; musik kan låta förändrad.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Röstförbättring</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Konverteringen pausades medan Tavrel låg i bakgrunden. Den fortsätter när du kommer tillbaka.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel fortsätter att konvertera medan du använder andra appar.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Konverterar till MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Välj din MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Konverteringen avbröts.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Konvertera till MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Radera den här MP3-filen?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Bara mono- och stereoljud kan konverteras.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Inspelningen är längre än fyra timmar.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Filen innehåller inget ljud.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3-filen kunde inte skrivas.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Det finns redan en fil med det här namnet.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Filtypen stöds inte. Välj en M4A-, AAC- eller WAV-fil.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Något gick fel. Försök igen.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Filen kunde inte öppnas.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Ljudet kunde inte spelas upp.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Ljudet i filen kunde inte läsas.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Filen är större än 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel kunde inte använda sitt lagringsutrymme på den här enheten.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Något gick fel</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Med den här kvaliteten kan MP3-filen bli större än originalet.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Uppskattad storlek</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3-filen har kopierats.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopiera fil</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Ingen app kunde öppna MP3-filen.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Öppna med…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>”%@” finns redan där. Ersätta den med den här kopian?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Spara en kopia…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopian kunde inte sparas.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopian har sparats.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Sparar kopian…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Mappen kunde inte visas.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Visa i mapp</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Kopierad</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopiera adress</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Skicka feedback</translation>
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
Språk: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Feedback om %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Berätta vad som fungerar och vad som inte gör det.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Ingen e-postapp? Skriv till den här adressen i stället:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Ditt meddelande går bara till oss. Bifoga en inspelning bara om du vill.</translation>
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
        <translation>brusfri</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>klickfri</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>röst</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Överordnad mapp</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Håll Tavrel öppen tills konverteringen är klar.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Visa alla</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Visa alla MP3-filer</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Inga MP3-filer än</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Dina konverterade filer visas här.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Högerklicka på en MP3-fil eller klicka på papperskorgen bredvid för att ta bort den.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Senaste MP3-filer</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Spelas överallt</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Välj en inspelning och få en ren MP3 på några sekunder.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Gör en inspelning till en MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Välj ljud</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Delade filer stannar på den här enheten.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Hämta ljud från andra appar</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Förbereder ljudet…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Inspelningsappar och filhanterare kan skicka ljud till Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Hitta inspelningen</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Öppna mappen eller appen där ljudfilen finns.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Välj ”Öppna med”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Högerklicka på filen och välj ”Öppna med” (KDE) eller ”Öppna med…” (GNOME Filer).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Välj ”Tavrel” eller ”Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>”Tavrel” öppnar filen i appen direkt. ”Send to Tavrel” sparar en kopia, som Tavrel importerar nästa gång du öppnar Tavrel eller växlar tillbaka till Tavrel.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importera från andra appar</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Ljudet kunde inte raderas. Försök igen.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Dina val</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Du bestämmer vilka filer som ska konverteras, sparas, delas eller raderas.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Frågor om integritet? Skriv till oss.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Radera allt lokalt ljud</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Alla importerade filer och alla MP3-filer som Tavrel sparar på den här enheten tas bort.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Radera allt lokalt ljud?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Allt lokalt ljud har raderats.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Fullständig integritetspolicy</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Dina inspelningar bearbetas och lagras bara på den här enheten.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Kontaktuppgifter finns inte i den här versionen.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Integritet</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Lagring</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Filerna finns kvar tills du raderar dem eller tar bort appen.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Integritet och support</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Lyssna</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Lyssna på originalet</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Inställning</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Konvertering</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Uppspelningsposition</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Allt stannar på din enhet.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Små filer för tal.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Klart, detaljerat ljud för musik.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximal</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Högsta MP3-kvalitet.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Konstant bithastighet för bredast möjliga kompatibilitet.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Rekommenderas</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>En bra balans för de flesta inspelningar.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Det gick inte att byta namn på MP3-filen.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Filändelsen .mp3 behålls.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Reparera klick</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>”%@” kan nu slås på.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>För många klick för att reparera säkert.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld klick hittades</numerusform>
            <numerusform>%lld klick hittades</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Hitta korta klick och knäppar och lyssna innan du reparerar dem.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Nästa klick</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Inga klick hittades.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Spelar: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klick %1$lld vid %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Lyssna på ett reparerat klick för att slå på reparationen.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Reparerat</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Sök efter klick</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Stoppad: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Klickreparation</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Justera</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Konvertera en till</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Originalfilen är oförändrad.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Din MP3 är klar</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Verifierad</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Betygsätt Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Vissa systemtexter följer enhetens språk.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Välj språk för Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Systemspråk</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Steg 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Midnatt</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Mörkt med varma accenter.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Ljust och lugnt.</translation>
    </message>
</context>
</TS>
