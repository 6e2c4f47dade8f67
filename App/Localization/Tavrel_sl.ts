<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Datoteke so lahko v zapisu M4A, AAC ali WAV z enim ali dvema kanaloma, velike do 500 MB in dolge do štiri ure.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Obvestila o odprti kodi</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel pretvarja vaš zvok v tej napravi. Posnetkov ne pošilja nikamor in ne zbira nobenih podatkov.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regionalni predpisi zahtevajo, da pred uporabo Tavrela potrdimo, da ste delili svojo starostno skupino.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Preverjanje starostne skupine</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Zvok v MP3, v vaši napravi</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Odpravljanje šuma</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Odpravljanje šuma in izboljšanje glasu sta namenjena govoru; glasba lahko zveni spremenjeno.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Izboljšanje glasu</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Pretvorba se je ustavila, ko je bil Tavrel v ozadju. Nadaljevala se bo, ko se vrnete.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel nadaljuje pretvorbo, medtem ko uporabljate druge aplikacije.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Pretvarjanje v MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Nastavite svoj MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Pretvorba je bila preklicana.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Pretvori v MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Pretvarjanje</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Želite izbrisati ta MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Končano</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Pretvoriti je mogoče samo mono in stereo zvok.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Ta posnetek je daljši od štirih ur.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Ta datoteka ne vsebuje zvoka.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 ni bilo mogoče zapisati.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Datoteka s tem imenom že obstaja.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Ta vrsta datoteke ni podprta. Izberite datoteko M4A, AAC ali WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Prišlo je do napake. Poskusite znova.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Datoteke ni bilo mogoče odpreti.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Zvoka ni bilo mogoče predvajati.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Zvoka v tej datoteki ni bilo mogoče prebrati.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Ta datoteka je večja od 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ni mogel uporabiti svojega prostora za shranjevanje v tej napravi.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Prišlo je do napake</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Pri tej kakovosti je MP3 lahko večji od izvirnika.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Ocenjena velikost</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 je bil kopiran.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopiraj datoteko</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Nobena aplikacija ni mogla odpreti MP3-ja.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Odpri z …</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>»%@« tam že obstaja. Želite datoteko zamenjati s to kopijo?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Shrani kopijo …</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopije ni bilo mogoče shraniti.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopija je bila shranjena.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Shranjevanje kopije …</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Mape ni bilo mogoče prikazati.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Pokaži v mapi</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Kopirano</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopiraj naslov</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Pošlji povratne informacije</translation>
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
Aplikacija: %1$@
Različica: %2$@
Sistem: %3$@
Jezik: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Povratne informacije o %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Povejte nam, kaj deluje in kaj ne.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Nimate poštne aplikacije? Pišite na ta naslov:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Vaše sporočilo dobimo samo mi. Posnetek priložite le, če želite.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Izvirnik</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>brezšumno</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>brez-klikov</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>glas</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Nadrejena mapa</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Pustite Tavrel odprt, dokler se pretvorba ne konča.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Pokaži vse</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Pokaži vse MP3-je</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Še ni datotek MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Tu se bodo prikazale pretvorjene datoteke.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 odstranite z desnim klikom nanj ali s klikom na koš ob njem.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Nedavni MP3-ji</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Predvaja se povsod</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Izhod</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Vir</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Izberite posnetek in v nekaj sekundah dobite čist MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Iz posnetka naredite MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Izberi zvok</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Deljene datoteke ostanejo v tej napravi.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Zvok iz drugih aplikacij</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Pripravljanje zvoka …</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Snemalniki in upravitelji datotek lahko pošljejo zvok v Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Poiščite posnetek</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Odprite mapo ali aplikacijo, v kateri je zvočna datoteka.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Izberite »Odpri z«</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Z desno tipko miške kliknite datoteko in izberite »Odpri z« (KDE) ali »Odpri s programom …« (GNOME Datoteke).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Izberite »Tavrel« ali »Send to Tavrel«</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>»Tavrel« datoteko takoj odpre v aplikaciji. »Send to Tavrel« shrani kopijo, Tavrel pa to kopijo uvozi, ko ga naslednjič odprete ali se vrnete vanj.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Uvoz iz drugih aplikacij</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Zvočnih datotek ni bilo mogoče izbrisati. Poskusite znova.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Vaše izbire</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Sami se odločite, katere datoteke boste pretvorili, obdržali, delili ali izbrisali.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Stik</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Vprašanja o zasebnosti? Pišite nam.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Izbriši vse lokalne zvočne datoteke</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>S tem odstranite vse uvožene datoteke in vse MP3-je, ki jih Tavrel hrani v tej napravi.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Želite izbrisati vse lokalne zvočne datoteke?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Vse zvočne datoteke so bile izbrisane.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licenčna pogodba</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Celoten pravilnik o zasebnosti</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Vaši posnetki se obdelujejo in shranjujejo samo v tej napravi.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Kontaktni podatki v tej različici niso na voljo.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Zasebnost</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Hramba</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Datoteke ostanejo, dokler jih ne izbrišete ali odstranite aplikacije.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Zasebnost in podpora</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Poslušaj</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Poslušaj izvirnik</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Nastavitev</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Pretvorba</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Premor</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Položaj predvajanja</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Hitrost predvajanja</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Vse ostane v vaši napravi.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompaktna</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Majhne datoteke za govor.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Jasen, podroben zvok za glasbo.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Največja</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Najvišja kakovost MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Stalna bitna hitrost za najširšo združljivost.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Priporočeno</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standardna</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Dobro ravnovesje za večino posnetkov.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kakovost</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 ni bilo mogoče preimenovati.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Končnica .mp3 se ohrani.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Popravi klike</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Možnost »%@« lahko zdaj vklopite.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Preveč klikov za varno popravilo.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Najden %lld klik</numerusform>
            <numerusform>Najdena %lld klika</numerusform>
            <numerusform>Najdeni %lld kliki</numerusform>
            <numerusform>Najdenih %lld klikov</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Poiščite kratke klike in poke ter jih poslušajte, preden jih popravite.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Naslednji klik</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Ni najdenih klikov.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Izvirnik</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Predvajanje: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klik %1$lld pri %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Poslušajte popravljen klik, da vklopite popravilo.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Popravljeno</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Poišči klike</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Ustavljeno: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Popravilo klikov</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Prilagodi</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Nova pretvorba</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Izvirna datoteka je nespremenjena.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Vaš MP3 je pripravljen</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Preverjeno</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Poskusi znova</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Ocenite Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Videz</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Nekatera sistemska besedila sledijo jeziku naprave.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Izberite jezik Tavrela.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Sistemski jezik</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Korak 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Polnoč</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Temna s toplimi poudarki.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Svetla in umirjena.</translation>
    </message>
</context>
</TS>
