<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Filer kan være M4A, AAC eller WAV med en eller to kanaler, op til 500 MB og fire timer lange.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Open source-oplysninger</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel konverterer din lyd på denne enhed. Appen sender ingen optagelser nogen steder hen og indsamler ingen data.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regionale regler kræver, at vi bekræfter, at du har delt et aldersinterval, før du bruger Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Tjekker dit aldersinterval</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Lyd til MP3 på din enhed</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Støjreduktion</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Støjreduktion og stemmeforbedring er lavet til tale; musik kan lyde ændret.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Stemmeforbedring</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Konverteringen blev sat på pause, mens Tavrel var i baggrunden. Den fortsætter, når du vender tilbage.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel bliver ved med at konvertere, mens du bruger andre apps.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Konverterer til MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Vælg din MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Konverteringen blev annulleret.</translation>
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
        <translation>Slet</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Vil du slette denne MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Kun mono- og stereolyd kan konverteres.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Optagelsen er længere end fire timer.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Filen indeholder ingen lyd.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3-filen kunne ikke skrives.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Der findes allerede en fil med dette navn.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Filtypen understøttes ikke. Vælg en M4A-, AAC- eller WAV-fil.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Noget gik galt. Prøv igen.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Filen kunne ikke åbnes.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Lyden kunne ikke afspilles.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Lyden i filen kunne ikke læses.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Filen er større end 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel kunne ikke bruge sit lager på denne enhed.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Noget gik galt</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Med denne kvalitet kan MP3-filen blive større end originalen.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Anslået størrelse</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3-filen er kopieret.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopier fil</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Ingen app kunne åbne MP3-filen.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Åbn med…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>»%@« findes allerede der. Vil du erstatte den med denne kopi?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Gem en kopi…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopien kunne ikke gemmes.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopien er gemt.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Gemmer kopien…</translation>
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
        <translation>Kopieret</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopier adresse</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Send os feedback</translation>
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
Sprog: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Feedback om %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Fortæl os, hvad der virker, og hvad der ikke gør.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Ingen mailapp? Skriv i stedet til denne adresse:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Din besked går kun til os. Vedhæft kun en optagelse, hvis du vil.</translation>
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
        <translation>støjfri</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>klikfri</translation>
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
        <translation>Åbn</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Overordnet mappe</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Hold Tavrel åben, indtil konverteringen er færdig.</translation>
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
        <translation>Ingen MP3-filer endnu</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Dine konverterede filer vises her.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Højreklik på en MP3-fil, eller klik på papirkurven ved siden af for at fjerne den.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Seneste MP3-filer</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Afspilles overalt</translation>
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
        <translation>Vælg en optagelse, og få en ren MP3 på få sekunder.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Gør en optagelse til en MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Vælg lyd</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Delte filer bliver på denne enhed.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Hent lyd fra andre apps</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Forbereder lyden…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Optageapps og filhåndteringer kan sende lyd til Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Find optagelsen</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Åbn mappen eller appen, hvor lydfilen ligger.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Vælg »Åbn med«</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Højreklik på filen, og vælg »Åbn med« (KDE) eller »Åbn med …« (GNOME Filer).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Vælg »Tavrel« eller »Send to Tavrel«</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>»Tavrel« åbner filen i appen med det samme. »Send to Tavrel« gemmer en kopi, som Tavrel importerer, næste gang du åbner Tavrel eller skifter tilbage til Tavrel.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Import fra andre apps</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Lyden kunne ikke slettes. Prøv igen.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Dine valg</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Du bestemmer, hvilke filer der skal konverteres, gemmes, deles eller slettes.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Spørgsmål om privatliv? Skriv til os.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Slet al lokal lyd</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Dette fjerner alle importerede filer og alle MP3-filer, som Tavrel gemmer på denne enhed.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Vil du slette al lokal lyd?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Al lokal lyd er slettet.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licensaftale</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Fuld privatlivspolitik</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Dine optagelser behandles og gemmes kun på denne enhed.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Kontaktoplysninger er ikke tilgængelige i denne version.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privatliv</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Opbevaring</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Filerne bliver, indtil du sletter dem eller fjerner appen.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privatliv og support</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Lyt</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Lyt til originalen</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Opsætning</translation>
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
        <translation>Afspilningsposition</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Alt bliver på din enhed.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Små filer til tale.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Klar, detaljeret lyd til musik.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maksimal</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Den højeste MP3-kvalitet.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Konstant bithastighed for den bredeste kompatibilitet.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Anbefalet</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>En god balance til de fleste optagelser.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3-filen kunne ikke omdøbes.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Filtypen .mp3 bevares.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Reparer klik</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>“%@” kan nu slås til.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>For mange klik til at reparere sikkert.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld klik fundet</numerusform>
            <numerusform>%lld klik fundet</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Find korte klik og knald, og lyt til dem, før du reparerer dem.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Næste klik</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Ingen klik fundet.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Afspiller: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klik %1$lld ved %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Lyt til et repareret klik for at slå reparationen til.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Repareret</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Find klik</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Stoppet: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Klikreparation</translation>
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
        <translation>Din originale fil er uændret.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Din MP3 er klar</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Bekræftet</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Bedøm Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Nogle systemtekster følger enhedens sprog.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Vælg sproget i Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Systemsprog</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Trin 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Midnat</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Mørkt med varme accenter.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studie</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Lyst og roligt.</translation>
    </message>
</context>
</TS>
