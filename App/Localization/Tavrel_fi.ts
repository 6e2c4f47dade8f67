<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Tiedostot voivat olla M4A-, AAC- tai WAV-muotoisia, yksi- tai kaksikanavaisia, enintään 500 Mt ja neljä tuntia pitkiä.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Avoimen lähdekoodin tiedot</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel muuntaa äänesi tällä laitteella. Se ei lähetä tallenteita minnekään eikä kerää tietoja.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Alueelliset säännöt edellyttävät, että varmistamme ikäryhmäsi jakamisen ennen kuin käytät Tavrelia.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Ikäryhmää tarkistetaan</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Ääni MP3:ksi laitteellasi</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Kohinanvaimennus</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Kohinanvaimennus ja puheäänen parannus on tehty puheelle; musiikki voi kuulostaa muuttuneelta.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Puheäänen parannus</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Muunto keskeytyi, kun Tavrel oli taustalla. Se jatkuu, kun palaat.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel jatkaa muuntamista, kun käytät muita sovelluksia.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Muunnetaan MP3:ksi</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Määritä MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Muunto peruttiin.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Muunna MP3:ksi</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Muunnetaan</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Poistetaanko tämä MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Vain mono- ja stereoääntä voi muuntaa.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Tallenne on yli neljä tuntia pitkä.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Tiedostossa ei ole ääntä.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3-tiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Samanniminen tiedosto on jo olemassa.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Tiedostotyyppiä ei tueta. Valitse M4A-, AAC- tai WAV-tiedosto.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Jokin meni pieleen. Yritä uudelleen.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Tiedostoa ei voitu avata.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Ääntä ei voitu toistaa.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Tiedoston ääntä ei voitu lukea.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Tiedosto on suurempi kuin 500 Mt.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ei voinut käyttää tallennustilaansa tällä laitteella.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Jokin meni pieleen</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Tällä laadulla MP3 voi olla alkuperäistä suurempi.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Arvioitu koko</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3-tiedosto kopioitiin.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopioi tiedosto</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Mikään sovellus ei voinut avata MP3-tiedostoa.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Avaa sovelluksella…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>Kohteessa on jo ”%@”. Korvataanko se tällä kopiolla?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Tallenna kopio…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopiota ei voitu tallentaa.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopio tallennettiin.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Tallennetaan kopiota…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Kansiota ei voitu näyttää.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Näytä kansiossa</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Kopioitu</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopioi osoite</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Lähetä palautetta</translation>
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
Sovellus: %1$@
Versio: %2$@
Järjestelmä: %3$@
Kieli: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Palaute: %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Kerro, mikä toimii ja mikä ei.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Eikö sähköpostisovellusta ole? Kirjoita tähän osoitteeseen:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Viestisi tulee vain meille. Liitä tallenne vain, jos haluat.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>kohinaton</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>naksahdukseton</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>puheääni</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Yläkansio</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Pidä Tavrel auki, kunnes muunto on valmis.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Näytä kaikki</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Näytä kaikki MP3-tiedostot</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Ei vielä MP3-tiedostoja</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Muunnetut tiedostosi näkyvät täällä.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Poista MP3 napsauttamalla sitä hiiren oikealla painikkeella tai sen vieressä olevaa roskakoria.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Viimeisimmät MP3-tiedostot</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Toimii kaikkialla</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Tulos</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Valitse tallenne ja saat puhtaan MP3:n sekunneissa.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Tee tallenteesta MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Valitse ääni</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Jaetut tiedostot pysyvät tällä laitteella.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Tuo ääntä muista sovelluksista</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Valmistellaan ääntä…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Äänityssovellukset ja tiedostonhallinnat voivat lähettää ääntä Tavreliin.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Etsi tallenne</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Avaa kansio tai sovellus, jossa äänitiedosto on.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Valitse ”Avaa ohjelmalla”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Napsauta tiedostoa hiiren oikealla painikkeella ja valitse ”Avaa ohjelmalla” (KDE) tai ”Avaa sovelluksella…” (GNOMEn Tiedostot).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Valitse ”Tavrel” tai ”Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>”Tavrel” avaa tiedoston sovelluksessa heti. ”Send to Tavrel” tallentaa kopion, ja Tavrel tuo kopion, kun seuraavan kerran avaat Tavrelin tai palaat siihen.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Tuonti muista sovelluksista</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Äänitiedostoja ei voitu poistaa. Yritä uudelleen.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Valintasi</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Sinä päätät, mitkä tiedostot muunnetaan, säilytetään, jaetaan tai poistetaan.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Kysyttävää tietosuojasta? Kirjoita meille.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Poista kaikki paikalliset äänitiedostot</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Tämä poistaa kaikki tuodut tiedostot ja kaikki MP3-tiedostot, joita Tavrel säilyttää tällä laitteella.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Poistetaanko kaikki paikalliset äänitiedostot?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Kaikki äänitiedostot poistettiin.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Sähköposti</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Käyttöoikeussopimus</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Koko tietosuojakäytäntö</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Tallenteesi käsitellään ja tallennetaan vain tällä laitteella.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Yhteystiedot eivät ole saatavilla tässä versiossa.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Tietosuoja</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Säilytys</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Tiedostot säilyvät, kunnes poistat ne tai poistat sovelluksen.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Tuki</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Tietosuoja ja tuki</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Kuuntele</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Kuuntele alkuperäinen</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Määritys</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Muunto</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Toistokohta</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Toistonopeus</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Kaikki pysyy laitteellasi.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompakti</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Pienet tiedostot puheelle.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Selkeä ja yksityiskohtainen ääni musiikille.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maksimi</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Paras MP3-laatu.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Vakiobittinopeus parhaan yhteensopivuuden takaamiseksi.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Suositeltu</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Vakio</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Hyvä tasapaino useimmille tallenteille.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3-tiedoston nimeä ei voitu muuttaa.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Tiedostopääte .mp3 säilyy.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Korjaa naksahdukset</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>”%@” voidaan nyt ottaa käyttöön.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Naksahduksia on liikaa turvalliseen korjaukseen.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld naksahdus löytyi</numerusform>
            <numerusform>%lld naksahdusta löytyi</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Etsi lyhyet naksahdukset ja poksahdukset ja kuuntele ne ennen korjaamista.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Seuraava naksahdus</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Naksahduksia ei löytynyt.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Toistetaan: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Naksahdus %1$lld kohdassa %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Kuuntele korjattu naksahdus, niin voit ottaa korjauksen käyttöön.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Korjattu</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Etsi naksahduksia</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Pysäytetty: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Naksahdusten korjaus</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Säädä</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Muunna toinen</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Alkuperäinen tiedostosi on ennallaan.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3 on valmis</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Tarkistettu</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Arvioi Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Osa järjestelmän teksteistä noudattaa laitteesi kieltä.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Valitse Tavrelin kieli.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Järjestelmän kieli</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Vaihe 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Keskiyö</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Tumma, lämpimin korostuksin.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Vaalea ja rauhallinen.</translation>
    </message>
</context>
</TS>
