<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Filer kan være M4A, AAC eller WAV med én eller to kanaler, opptil 500 MB og fire timer lange.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Merknader om åpen kildekode</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel konverterer lyden din på denne enheten. Appen sender ingen opptak noe sted og samler ikke inn data.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regionale regler krever at vi bekrefter at du har delt en aldersgruppe før du bruker Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Sjekker aldersgruppen din</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Lyd til MP3, på enheten din</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Støyreduksjon</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Støyreduksjon og stemmeforbedring er laget for tale; musikk kan høres endret ut.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Stemmeforbedring</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Konverteringen ble satt på pause mens Tavrel var i bakgrunnen. Den fortsetter når du kommer tilbake.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel fortsetter å konvertere mens du bruker andre apper.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Konverterer til MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Velg MP3-en din</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Konverteringen ble avbrutt.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Konverter til MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Konverterer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Vil du slette denne MP3-en?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Bare mono- og stereolyd kan konverteres.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Opptaket er lengre enn fire timer.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Filen inneholder ingen lyd.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3-filen kunne ikke skrives.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Det finnes allerede en fil med dette navnet.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Filtypen støttes ikke. Velg en M4A-, AAC- eller WAV-fil.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Noe gikk galt. Prøv igjen.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Filen kunne ikke åpnes.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Lyden kunne ikke spilles av.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Lyden i filen kunne ikke leses.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Filen er større enn 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel kunne ikke bruke lagringsplassen sin på denne enheten.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Noe gikk galt</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Med denne kvaliteten kan MP3-filen bli større enn originalen.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Anslått størrelse</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3-filen er kopiert.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopier filen</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Ingen app kunne åpne MP3-filen.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Åpne med …</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>«%@» finnes der allerede. Vil du erstatte den med denne kopien?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Lagre en kopi …</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopien kunne ikke lagres.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopien er lagret.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Lagrer kopien …</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Mappen kunne ikke vises.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Vis i mappe</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopier adressen</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Send tilbakemelding</translation>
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
Versjon: %2$@
System: %3$@
Språk: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Tilbakemelding om %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Fortell oss hva som fungerer og hva som ikke gjør det.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Ingen e-postapp? Skriv til denne adressen i stedet:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Meldingen din går bare til oss. Legg ved et opptak bare hvis du vil.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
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
        <translation>støyfri</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>klikkfri</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>stemme</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Overordnet mappe</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Hold Tavrel åpen til konverteringen er ferdig.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Se alle</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Se alle MP3-filer</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Ingen MP3-filer ennå</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>De konverterte filene dine vises her.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Høyreklikk på en MP3-fil eller klikk på papirkurven ved siden av for å fjerne den.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Nylige MP3-filer</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Spilles av overalt</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Resultat</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Velg et opptak og få en ren MP3 på sekunder.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Gjør et opptak om til MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Velg lyd</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Delte filer blir på denne enheten.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Hent lyd fra andre apper</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Klargjør lyden …</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Opptaksapper og filbehandlere kan sende lyd til Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Finn opptaket</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Åpne mappen eller appen der lydfilen ligger.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Velg «Åpne med»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Høyreklikk på filen og velg «Åpne med» (KDE) eller «Åpne med …» (GNOME Filer).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Velg «Tavrel» eller «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>«Tavrel» åpner filen i appen med en gang. «Send to Tavrel» tar vare på en kopi, som Tavrel importerer neste gang du åpner Tavrel eller går tilbake til Tavrel.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Import fra andre apper</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Lyden kunne ikke slettes. Prøv igjen.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Dine valg</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Du bestemmer hvilke filer som skal konverteres, beholdes, deles eller slettes.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Spørsmål om personvern? Skriv til oss.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Slett all lokal lyd</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Dette fjerner alle importerte filer og alle MP3-filer som Tavrel lagrer på denne enheten.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Vil du slette all lokal lyd?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>All lokal lyd er slettet.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Lisensavtale</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Fullstendig personvernerklæring</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Opptakene dine behandles og lagres bare på denne enheten.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Kontaktinformasjon er ikke tilgjengelig i denne versjonen.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Personvern</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Lagring</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Filene blir liggende til du sletter dem eller fjerner appen.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Brukerstøtte</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Personvern og brukerstøtte</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Lytt</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Lytt til originalen</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Oppsett</translation>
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
        <translation>Pause</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Avspillingsposisjon</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Avspillingshastighet</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Alt blir på enheten din.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Små filer for tale.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Klar, detaljert lyd for musikk.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maksimal</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Den høyeste MP3-kvaliteten.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Konstant bithastighet for bredest mulig kompatibilitet.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Anbefalt</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>En god balanse for de fleste opptak.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3-filen kunne ikke gis nytt navn.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Filtypen .mp3 beholdes.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Reparer klikk</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>«%@» kan nå slås på.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>For mange klikk til å reparere trygt.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld klikk funnet</numerusform>
            <numerusform>%lld klikk funnet</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Finn korte klikk og smell, og lytt før du reparerer dem.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Neste klikk</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Ingen klikk funnet.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Spiller av: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klikk %1$lld ved %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Lytt til et reparert klikk for å slå på reparasjonen.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Reparert</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Finn klikk</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Stoppet: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Klikkreparasjon</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Juster</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Konverter en til</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Originalfilen din er uendret.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3-en din er klar</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Bekreftet</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Vurder Tavrel</translation>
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
        <translation>Noen systemtekster følger språket på enheten din.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Velg språket for Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Systemspråk</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Trinn 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Midnatt</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Mørkt med varme aksenter.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Lyst og rolig.</translation>
    </message>
</context>
</TS>
