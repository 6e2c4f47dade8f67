<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Súbory môžu byť vo formáte M4A, AAC alebo WAV s jedným alebo dvoma kanálmi, do 500 MB a štyroch hodín.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Informácie o open source</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel konvertuje zvuk priamo v tomto zariadení. Nikam neposiela nahrávky a nezhromažďuje žiadne údaje.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Miestne predpisy vyžadujú, aby sme pred použitím Tavrelu overili, že ste zdieľali svoje vekové rozpätie.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Overuje sa vekové rozpätie</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Zvuk do MP3 priamo v zariadení</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Potlačenie šumu</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Potlačenie šumu a vylepšenie hlasu sú určené na reč; hudba môže znieť zmenene.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Vylepšenie hlasu</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Konverzia sa pozastavila, keď bol Tavrel na pozadí. Bude pokračovať, keď sa vrátite.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel pokračuje v konverzii, kým používate iné aplikácie.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Konverzia do MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Nastavte si MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Konverzia bola zrušená.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Konvertovať do MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Konvertuje sa</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Vymazať toto MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Konvertovať sa dá len zvuk mono alebo stereo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Táto nahrávka je dlhšia ako štyri hodiny.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Tento súbor neobsahuje žiadny zvuk.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 sa nepodarilo zapísať.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Súbor s týmto názvom už existuje.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Tento typ súboru nie je podporovaný. Vyberte súbor M4A, AAC alebo WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Niečo sa pokazilo. Skúste to znova.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Súbor sa nepodarilo otvoriť.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Zvuk sa nepodarilo prehrať.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Zvuk v tomto súbore sa nepodarilo prečítať.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Tento súbor je väčší ako 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel nemohol použiť svoje úložisko v tomto zariadení.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Niečo sa pokazilo</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Pri tejto kvalite môže byť MP3 väčšie ako originál.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Odhadovaná veľkosť</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 bolo skopírované.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopírovať súbor</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Žiadna aplikácia nedokázala otvoriť MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Otvoriť pomocou…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>„%@“ tam už existuje. Nahradiť touto kópiou?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Uložiť kópiu…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kópiu sa nepodarilo uložiť.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kópia bola uložená.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Ukladá sa kópia…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Priečinok sa nepodarilo zobraziť.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Zobraziť v priečinku</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Skopírované</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopírovať adresu</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Poslať spätnú väzbu</translation>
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
Aplikácia: %1$@
Verzia: %2$@
Systém: %3$@
Jazyk: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ – spätná väzba</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Napíšte nám, čo funguje a čo nie.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Nemáte poštovú aplikáciu? Napíšte na túto adresu:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Vaša správa pôjde len nám. Nahrávku priložte, iba ak chcete.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Spätná väzba</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Originál</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>odšumené</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>bez-lupnutí</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>hlas</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Nadradený priečinok</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Nechajte Tavrel otvorený, kým sa konverzia neskončí.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Zobraziť všetky MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Zatiaľ žiadne MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Tu sa zobrazia skonvertované súbory.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 odstránite kliknutím pravým tlačidlom alebo ikonou koša vedľa neho.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Nedávne MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Prehrá sa všade</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Vyberte nahrávku a za pár sekúnd máte čisté MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Premeňte nahrávku na MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Vybrať zvuk</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Zdieľané súbory zostávajú v tomto zariadení.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Zvuk z iných aplikácií</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Pripravuje sa zvuk…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Diktafóny a správcovia súborov môžu poslať zvuk do Tavrelu.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Nájdite nahrávku</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Otvorte priečinok alebo aplikáciu, v ktorej je zvukový súbor.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Zvoľte „Otvoriť pomocou“</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Kliknite na súbor pravým tlačidlom a zvoľte „Otvoriť pomocou“ (KDE) alebo „Otvoriť pomocou…“ (Súbory GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Zvoľte „Tavrel“ alebo „Send to Tavrel“</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>„Tavrel“ otvorí súbor v aplikácii hneď. „Send to Tavrel“ uloží kópiu a Tavrel túto kópiu naimportuje, keď ho nabudúce otvoríte alebo sa doň vrátite.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Import z iných aplikácií</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Zvukové súbory sa nepodarilo vymazať. Skúste to znova.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Vaše voľby</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Sami rozhodujete, ktoré súbory skonvertovať, ponechať, zdieľať alebo vymazať.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Otázky o súkromí? Napíšte nám.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Vymazať všetky lokálne zvukové súbory</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Odstránia sa všetky importované súbory a všetky MP3, ktoré Tavrel uchováva v tomto zariadení.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Vymazať všetky lokálne zvukové súbory?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Všetky zvukové súbory boli vymazané.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licenčná zmluva</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Úplné zásady ochrany súkromia</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Vaše nahrávky sa spracúvajú a ukladajú iba v tomto zariadení.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Kontaktné údaje nie sú v tejto verzii k dispozícii.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Súkromie</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Uchovávanie</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Súbory zostanú, kým ich nevymažete alebo neodinštalujete aplikáciu.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Súkromie a podpora</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Vypočuť</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Vypočuť originál</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Nastavenie konverzie</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Konverzia</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Pozícia prehrávania</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Rýchlosť prehrávania</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Všetko zostáva vo vašom zariadení.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Úsporná</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Malé súbory na reč.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Čistý, detailný zvuk pre hudbu.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximálna</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Najvyššia kvalita MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Konštantný dátový tok pre najširšiu kompatibilitu.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Odporúčané</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Štandardná</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Dobrá rovnováha pre väčšinu nahrávok.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 sa nepodarilo premenovať.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Prípona .mp3 sa zachová.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Opraviť lupnutia</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Funkciu „%@“ teraz môžete zapnúť.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Lupnutí je príliš veľa na bezpečnú opravu.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Nájdené %lld lupnutie</numerusform>
            <numerusform>Nájdené %lld lupnutia</numerusform>
            <numerusform>Nájdených %lld lupnutí</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Nájdite krátke lupnutia a praskanie a vypočujte si ich pred opravou.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Ďalšie lupnutie</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nenašli sa žiadne lupnutia.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Originál</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Prehráva sa: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Lupnutie %1$lld v čase %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Vypočujte si opravené lupnutie, aby ste mohli opravu zapnúť.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Opravené</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Nájsť lupnutia</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Zastavené: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Oprava lupnutí</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Upraviť</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Konvertovať ďalší</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Pôvodný súbor zostal nezmenený.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Vaše MP3 je hotové</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Overené</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Ohodnotiť Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Vzhľad</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Niektoré systémové texty sa riadia jazykom zariadenia.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Vyberte jazyk Tavrelu.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Jazyk systému</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Polnoc</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Tmavý s teplými akcentmi.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Štúdio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Svetlý a pokojný.</translation>
    </message>
</context>
</TS>
