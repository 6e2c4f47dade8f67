<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Bestanden kunnen M4A, AAC of WAV zijn met een of twee kanalen, tot 500 MB en vier uur lang.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Opensourcevermeldingen</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel converteert je audio op dit apparaat. Het verstuurt nergens opnamen heen en verzamelt geen gegevens.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regionale regels vragen ons te bevestigen dat je een leeftijdscategorie hebt gedeeld voordat je Tavrel gebruikt.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Je leeftijdscategorie controleren</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Van audio naar MP3, op je apparaat</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Ruisonderdrukking</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Ruisonderdrukking en stemverbetering zijn bedoeld voor spraak; muziek kan anders gaan klinken.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Stemverbetering</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>De conversie is gepauzeerd terwijl Tavrel op de achtergrond stond. Ze gaat verder zodra je terugkeert.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel blijft converteren terwijl je andere apps gebruikt.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Converteren naar MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Kies je MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>De conversie is geannuleerd.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Converteer naar MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Bezig met converteren</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijder</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Deze MP3 verwijderen?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Alleen mono- en stereo-audio kan worden geconverteerd.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Deze opname is langer dan vier uur.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Dit bestand bevat geen audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>De MP3 kan niet worden weggeschreven.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Er bestaat al een bestand met deze naam.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Dit bestandstype wordt niet ondersteund. Kies een M4A-, AAC- of WAV-bestand.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Er is iets misgegaan. Probeer het opnieuw.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>De audio kan niet worden afgespeeld.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>De audio in dit bestand kan niet worden gelezen.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Dit bestand is groter dan 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel kan zijn opslag op dit apparaat niet gebruiken.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Bij deze kwaliteit kan de MP3 groter worden dan het origineel.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Geschatte grootte</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exporteer</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>De MP3 is gekopieerd.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopieer bestand</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Geen enkele app kon de MP3 openen.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Openen met…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Vervang</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>‘%@’ bestaat daar al. Vervangen door deze kopie?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Bewaar</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Bewaar een kopie…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>De kopie kan niet worden bewaard.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>De kopie is bewaard.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Kopie bewaren…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>De map kan niet worden getoond.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Toon in map</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopieer adres</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Stuur feedback</translation>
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
Versie: %2$@
Systeem: %3$@
Taal: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Feedback over %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Laat ons weten wat goed werkt en wat niet.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Geen mail-app? Schrijf dan naar dit adres:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Je bericht gaat alleen naar ons. Voeg alleen een opname toe als je dat wilt.</translation>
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
        <translation>Origineel</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ontruist</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ontklikt</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>stem</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Bovenliggende map</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Houd Tavrel open tot de conversie klaar is.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Toon alle</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Toon alle MP3’s</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Nog geen MP3&apos;s</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Je geconverteerde bestanden verschijnen hier.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Klik met de rechtermuisknop op een MP3 of op de prullenbak ernaast om hem te verwijderen.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Recente MP3&apos;s</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Speelt overal af</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Kies een opname en krijg binnen enkele seconden een schone MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Maak van een opname een MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Kies audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Gedeelde bestanden blijven op dit apparaat.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Audio uit andere apps halen</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Audio voorbereiden…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Opname-apps en bestandsbeheerders kunnen audio naar Tavrel sturen.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Zoek de opname</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Open de map of app waarin het audiobestand staat.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Kies ‘Openen met’</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Klik met de rechtermuisknop op het bestand en kies ‘Openen met’ (KDE) of ‘Openen met…’ (GNOME Bestanden).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Kies ‘Tavrel’ of ‘Send to Tavrel’</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>‘Tavrel’ opent het bestand meteen in de app. ‘Send to Tavrel’ bewaart een kopie, die Tavrel importeert zodra je Tavrel weer opent of ernaar terugschakelt.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importeren uit andere apps</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>De audio kan niet worden verwijderd. Probeer het opnieuw.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Jouw keuzes</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Jij bepaalt welke bestanden je converteert, bewaart, deelt of verwijdert.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Vragen over privacy? Schrijf ons.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Verwijder alle lokale audio</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Verwijder</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Hiermee worden alle geïmporteerde bestanden en alle MP3&apos;s verwijderd die Tavrel op dit apparaat bewaart.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Alle lokale audio verwijderen?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Alle lokale audio is verwijderd.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Volledig privacybeleid</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Je opnamen worden alleen op dit apparaat verwerkt en bewaard.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Contactgegevens zijn in deze versie niet beschikbaar.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Bewaring</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Bestanden blijven staan tot je ze verwijdert of de app de-installeert.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privacy en ondersteuning</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Luister</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Luister naar origineel</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Instellen</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pauzeer</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Afspeelpositie</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Alles blijft op je apparaat.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Kleine bestanden voor spraak.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Helder, gedetailleerd geluid voor muziek.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximaal</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>De hoogste MP3-kwaliteit.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Constante bitrate voor de breedste compatibiliteit.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Aanbevolen</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Een goede balans voor de meeste opnamen.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>De MP3 kan niet worden hernoemd.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>De extensie .mp3 blijft behouden.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Bewaar</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Wijzig naam</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Herstel klikken</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>‘%@’ kan nu worden ingeschakeld.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Te veel klikken om veilig te herstellen.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld klik gevonden</numerusform>
            <numerusform>%lld klikken gevonden</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Zoek korte klikken en plopjes en luister ernaar voordat je ze herstelt.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Volgende klik</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Geen klikken gevonden.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Speelt af: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klik %1$lld op %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Luister naar een herstelde klik om het herstel in te schakelen.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Hersteld</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Zoek klikken</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Gestopt: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Klikherstel</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Pas aan</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Converteer nog een</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Je originele bestand blijft ongewijzigd.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Je MP3 is klaar</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Gecontroleerd</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Probeer opnieuw</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Beoordeel Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Sommige systeemteksten volgen de taal van je apparaat.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Kies de taal van Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Stap 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Middernacht</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Donker met warme accenten.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Licht en rustig.</translation>
    </message>
</context>
</TS>
