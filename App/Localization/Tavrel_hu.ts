<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>A fájlok M4A, AAC vagy WAV formátumúak lehetnek, egy vagy két csatornával, legfeljebb 500 MB méretben és négy óra hosszban.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Nyílt forráskódú közlemények</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>A Tavrel ezen az eszközön alakítja át a hangot. Nem küld el sehová felvételt, és nem gyűjt adatokat.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>A regionális szabályok miatt a Tavrel használata előtt meg kell erősítenünk, hogy megosztottad a korosztályodat.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Korosztály ellenőrzése</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Hangból MP3 az eszközödön</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Zajcsökkentés</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>A zajcsökkentés és a beszédkiemelés beszédfelvételekhez készült; a zene másképp szólhat.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Beszédkiemelés</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Az átalakítás szünetelt, amíg a Tavrel a háttérben volt. Folytatódik, amikor visszatérsz.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>A Tavrel tovább alakít, amíg más alkalmazásokat használsz.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Átalakítás MP3-má</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Állítsd be az MP3-at</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Az átalakítás megszakítva.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Átalakítás MP3-má</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Átalakítás folyamatban</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Törlöd ezt az MP3-at?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Csak monó és sztereó hang alakítható át.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Ez a felvétel hosszabb négy óránál.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Ez a fájl nem tartalmaz hangot.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Az MP3 nem írható ki.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Már létezik ilyen nevű fájl.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Ez a fájltípus nem támogatott. Válassz M4A, AAC vagy WAV fájlt.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Hiba történt. Próbáld újra.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>A fájl nem nyitható meg.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>A hang nem játszható le.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>A fájlban lévő hang nem olvasható.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Ez a fájl nagyobb 500 MB-nál.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>A Tavrel nem tudja használni a tárhelyét ezen az eszközön.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Hiba történt</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Ezen a minőségen az MP3 nagyobb lehet az eredetinél.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Becsült méret</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>Az MP3 vágólapra került.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Fájl másolása</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Egyik alkalmazás sem tudta megnyitni az MP3-at.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Megnyitás ezzel…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>„%@” már létezik ott. Lecseréled erre a másolatra?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Másolat mentése…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>A másolat nem menthető.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>A másolat elmentve.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Másolat mentése folyamatban…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>A mappa nem jeleníthető meg.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Megjelenítés mappában</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Másolva</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Cím másolása</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Visszajelzés küldése</translation>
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
Alkalmazás: %1$@
Verzió: %2$@
Rendszer: %3$@
Nyelv: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Visszajelzés: %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Mondd el, mi működik és mi nem.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Nincs levelezőalkalmazásod? Írj erre a címre:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Az üzeneted csak hozzánk jut el. Felvételt csak akkor csatolj, ha szeretnél.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Eredeti</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>zajmentes</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>kattanásmentes</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>beszéd</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Szülőmappa</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Tartsd nyitva a Tavrelt, amíg az átalakítás be nem fejeződik.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Összes</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Összes MP3 megjelenítése</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Még nincs MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Az átalakított fájlok itt jelennek meg.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Egy MP3 eltávolításához kattints rá jobb gombbal, vagy kattints a mellette lévő kukára.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Legutóbbi MP3-ak</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Mindenhol lejátszható</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Válassz egy felvételt, és másodpercek alatt tiszta MP3-at kapsz.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Alakíts MP3-má egy felvételt</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Hang kiválasztása</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>A megosztott fájlok ezen az eszközön maradnak.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Hang más alkalmazásokból</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Hang előkészítése…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Hangrögzítők és fájlkezelők is küldhetnek hangot a Tavrelnek.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Keresd meg a felvételt</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Nyisd meg a mappát vagy alkalmazást, ahol a hangfájl van.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Válaszd a „Megnyitás mással” lehetőséget</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Kattints jobb gombbal a fájlra, és válaszd a „Megnyitás mással” (KDE) vagy a „Megnyitás ezzel…” (GNOME Fájlok) lehetőséget.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Válaszd a „Tavrel” vagy a „Send to Tavrel” lehetőséget</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>A „Tavrel” azonnal megnyitja a fájlt az alkalmazásban. A „Send to Tavrel” másolatot készít, és a Tavrel ezt a másolatot akkor importálja, amikor legközelebb megnyitod a Tavrelt, vagy visszatérsz hozzá.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importálás más alkalmazásokból</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>A hangfájlok nem törölhetők. Próbáld újra.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>A te döntésed</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Te döntöd el, mely fájlokat alakítod át, tartod meg, osztod meg vagy törlöd.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kapcsolat</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Adatvédelmi kérdésed van? Írj nekünk.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Az összes helyi hangfájl törlése</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Ez eltávolítja az összes importált fájlt és minden MP3-at, amelyet a Tavrel ezen az eszközön tárol.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Törlöd az összes helyi hangfájlt?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Az összes hangfájl törölve.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licencszerződés</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Teljes adatvédelmi irányelvek</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>A felvételeidet csak ezen az eszközön dolgozzuk fel és tároljuk.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Ebben a verzióban nincsenek elérhetőségek.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Adatvédelem</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Megőrzés</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>A fájlok addig maradnak, amíg nem törlöd őket, vagy el nem távolítod az alkalmazást.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Támogatás</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Adatvédelem és támogatás</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Meghallgatás</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Eredeti meghallgatása</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Beállítás</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Átalakítás</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Lejátszási pozíció</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Lejátszási sebesség</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Minden az eszközödön marad.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Kis fájlok beszédhez.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Tiszta, részletgazdag hang zenéhez.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximális</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>A legjobb MP3-minőség.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Állandó bitráta a legszélesebb kompatibilitásért.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Ajánlott</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Normál</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Jó egyensúly a legtöbb felvételhez.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Minőség</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Az MP3 nem nevezhető át.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Az .mp3 kiterjesztés megmarad.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Kattanások javítása</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>A(z) „%@” most már bekapcsolható.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Túl sok a kattanás a biztonságos javításhoz.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld kattanás található</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Keresd meg a rövid kattanásokat és pattogásokat, és hallgasd meg őket javítás előtt.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Következő kattanás</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nem található kattanás.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Eredeti</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Lejátszás: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>%1$lld. kattanás: %2$@ mp</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Hallgass meg egy javított kattanást a javítás bekapcsolásához.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Javított</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Kattanások keresése</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Leállítva: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Kattanásjavítás</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Módosítás</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Új átalakítás</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Az eredeti fájl változatlan maradt.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Elkészült az MP3</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Ellenőrizve</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Újra</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>A Tavrel értékelése</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Megjelenés</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Egyes rendszerszövegek az eszköz nyelvét követik.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Válaszd ki a Tavrel nyelvét.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Rendszer nyelve</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>2. lépés</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Éjfél</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Sötét, meleg kiemelésekkel.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Stúdió</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Világos és nyugodt.</translation>
    </message>
</context>
</TS>
