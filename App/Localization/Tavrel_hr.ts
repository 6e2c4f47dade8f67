<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Datoteke mogu biti u formatu M4A, AAC ili WAV s jednim ili dva kanala, do 500 MB i četiri sata trajanja.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Obavijesti o otvorenom kodu</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel pretvara vaš zvuk na ovom uređaju. Ne šalje snimke nikamo i ne prikuplja podatke.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Regionalni propisi traže da potvrdimo da ste podijelili svoju dobnu skupinu prije nego što upotrijebite Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Provjera dobne skupine</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Zvuk u MP3, na vašem uređaju</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Smanjenje šuma</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Smanjenje šuma i poboljšanje glasa namijenjeni su govoru; glazba može zvučati izmijenjeno.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Poboljšanje glasa</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Pretvorba je pauzirana dok je Tavrel bio u pozadini. Nastavit će se kad se vratite.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel nastavlja pretvorbu dok upotrebljavate druge aplikacije.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Pretvorba u MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Postavite svoj MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Pretvorba je otkazana.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Pretvori u MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Pretvaranje</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Izbrisati ovaj MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gotovo</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Može se pretvoriti samo mono i stereo zvuk.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Ova snimka traje dulje od četiri sata.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Ova datoteka ne sadrži zvuk.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 nije moguće zapisati.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Datoteka s tim nazivom već postoji.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Ova vrsta datoteke nije podržana. Odaberite datoteku M4A, AAC ili WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Nešto nije u redu. Pokušajte ponovno.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Datoteku nije moguće otvoriti.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Zvuk nije moguće reproducirati.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Zvuk u ovoj datoteci nije moguće pročitati.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Ova datoteka veća je od 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ne može upotrijebiti svoju pohranu na ovom uređaju.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Nešto nije u redu</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Uz ovu kvalitetu MP3 može biti veći od izvornika.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Procijenjena veličina</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 je kopiran.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopiraj datoteku</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Nijedna aplikacija nije mogla otvoriti MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Otvori pomoću…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Zamijeni</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>„%@” već postoji na tom mjestu. Zamijeniti ga ovom kopijom?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Spremi kopiju…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopiju nije moguće spremiti.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopija je spremljena.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Spremanje kopije…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Mapu nije moguće prikazati.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Prikaži u mapi</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Kopirano</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopiraj adresu</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Pošalji povratne informacije</translation>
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
Verzija: %2$@
Sustav: %3$@
Jezik: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Povratne informacije o aplikaciji %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Recite nam što radi, a što ne.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Nemate aplikaciju za e-poštu? Pišite na ovu adresu:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Vaša poruka stiže samo nama. Priložite snimku samo ako želite.</translation>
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
        <translation>Izvornik</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>odšumljeno</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>bez-klikova</translation>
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
        <translation>Otvori</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Nadređena mapa</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Ostavite Tavrel otvoren dok pretvorba ne završi.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Prikaži sve</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Prikaži sve MP3-ove</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Još nema MP3 datoteka</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Ovdje će se prikazati pretvorene datoteke.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Kliknite MP3 desnom tipkom miša ili kliknite koš pokraj njega da biste ga uklonili.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Nedavni MP3-ovi</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Reproducira se svugdje</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Izlaz</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Izvor</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Odaberite snimku i za nekoliko sekundi dobijte čist MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Pretvorite snimku u MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Odaberi zvuk</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Dijeljene datoteke ostaju na ovom uređaju.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Zvuk iz drugih aplikacija</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Priprema zvuka…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Diktafoni i upravitelji datoteka mogu slati zvuk u Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Pronađite snimku</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Otvorite mapu ili aplikaciju u kojoj se nalazi zvučna datoteka.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Odaberite „Otvori pomoću”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Kliknite datoteku desnom tipkom miša i odaberite „Otvori pomoću” (KDE) ili „Otvori s(a)…” (GNOME Datoteke).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Odaberite „Tavrel” ili „Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>„Tavrel” odmah otvara datoteku u aplikaciji. „Send to Tavrel” sprema kopiju, a Tavrel tu kopiju uvozi kad ga sljedeći put otvorite ili mu se vratite.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Uvoz iz drugih aplikacija</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Zvučne datoteke nije moguće izbrisati. Pokušajte ponovno.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Vaši izbori</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Vi odlučujete koje ćete datoteke pretvoriti, zadržati, dijeliti ili izbrisati.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Pitanja o privatnosti? Pišite nam.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Izbriši sve lokalne zvučne datoteke</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Time se uklanjaju sve uvezene datoteke i svi MP3-ovi koje Tavrel čuva na ovom uređaju.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Izbrisati sve lokalne zvučne datoteke?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Sve zvučne datoteke su izbrisane.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licencni ugovor</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Cijela pravila o privatnosti</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Vaše se snimke obrađuju i pohranjuju samo na ovom uređaju.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Podaci za kontakt nisu dostupni u ovoj verziji.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privatnost</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Čuvanje</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Datoteke ostaju dok ih ne izbrišete ili ne uklonite aplikaciju.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Podrška</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privatnost i podrška</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Poslušaj</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Poslušaj izvornik</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Postavljanje</translation>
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
        <translation>U redu</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Položaj reprodukcije</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Brzina reprodukcije</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Sve ostaje na vašem uređaju.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompaktna</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Male datoteke za govor.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Visoka</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Jasan, detaljan zvuk za glazbu.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Najviša</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Najviša kvaliteta MP3-a.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Stalna brzina prijenosa za najširu kompatibilnost.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Preporučeno</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standardna</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Dobra ravnoteža za većinu snimki.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kvaliteta</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 nije moguće preimenovati.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Nastavak .mp3 se zadržava.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Popravi klikove</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Sada možete uključiti „%@”.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Previše klikova za sigurno popravljanje.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Pronađen je %lld klik</numerusform>
            <numerusform>Pronađena su %lld klika</numerusform>
            <numerusform>Pronađeno je %lld klikova</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Pronađite kratke klikove i pucketanja i poslušajte ih prije popravka.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Sljedeći klik</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nema pronađenih klikova.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Izvornik</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Reprodukcija: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klik %1$lld na %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Poslušajte popravljeni klik da biste uključili popravak.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Popravljeno</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Pronađi klikove</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Zaustavljeno: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Popravak klikova</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Prilagodi</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Pretvori još jednu</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Izvorna datoteka ostala je nepromijenjena.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Vaš MP3 je spreman</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Provjereno</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Pokušaj ponovno</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Ocijenite Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Izgled</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Neki tekstovi sustava prate jezik vašeg uređaja.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Odaberite jezik Tavrela.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Jezik sustava</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Korak 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Ponoć</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Tamna s toplim naglascima.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Svijetla i mirna.</translation>
    </message>
</context>
</TS>
