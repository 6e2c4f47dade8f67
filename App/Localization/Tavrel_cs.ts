<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Soubory mohou být ve formátu M4A, AAC nebo WAV s jedním nebo dvěma kanály, do 500 MB a čtyř hodin délky.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Informace o open source</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel převádí zvuk přímo v tomto zařízení. Nikam neposílá nahrávky a neshromažďuje žádná data.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Místní předpisy vyžadují, abychom před použitím Tavrelu ověřili, že jste sdíleli své věkové rozmezí.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Ověřování věkového rozmezí</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Zvuk do MP3 přímo v zařízení</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Potlačení šumu</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Potlačení šumu a vylepšení hlasu jsou určené pro řeč; hudba může znít pozměněně.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Vylepšení hlasu</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Převod se pozastavil, když byl Tavrel na pozadí. Bude pokračovat, až se vrátíte.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel pokračuje v převodu, zatímco používáte jiné aplikace.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Převod do MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Nastavte si MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Převod byl zrušen.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Převést do MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Převádění</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Smazat toto MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Převést lze jen zvuk mono nebo stereo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Tato nahrávka je delší než čtyři hodiny.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Tento soubor neobsahuje žádný zvuk.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 se nepodařilo zapsat.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Soubor s tímto názvem už existuje.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Tento typ souboru není podporován. Vyberte soubor M4A, AAC nebo WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Něco se pokazilo. Zkuste to znovu.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Soubor se nepodařilo otevřít.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Zvuk se nepodařilo přehrát.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Zvuk v tomto souboru se nepodařilo načíst.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Tento soubor je větší než 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel nemohl použít své úložiště v tomto zařízení.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Něco se pokazilo</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>V této kvalitě může být MP3 větší než originál.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Odhadovaná velikost</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 bylo zkopírováno.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopírovat soubor</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Žádná aplikace nedokázala MP3 otevřít.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Otevřít pomocí…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>„%@“ tam už existuje. Nahradit touto kopií?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Uložit kopii…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Kopii se nepodařilo uložit.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopie byla uložena.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Ukládání kopie…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Složku se nepodařilo zobrazit.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopírovat adresu</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Poslat zpětnou vazbu</translation>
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
Aplikace: %1$@
Verze: %2$@
Systém: %3$@
Jazyk: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ – zpětná vazba</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Napište nám, co funguje a co ne.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Nemáte poštovní aplikaci? Napište nám na tuto adresu:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Vaše zpráva půjde jen nám. Nahrávku přiložte, jen pokud chcete.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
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
        <translation>odšuměno</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>bez-lupanců</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>hlas</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Nadřazená složka</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Nechte Tavrel otevřený, dokud převod neskončí.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Zobrazit všechna MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Zatím žádná MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Zde se zobrazí převedené soubory.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 odstraníte kliknutím pravým tlačítkem nebo ikonou koše vedle něj.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Nedávná MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Přehraje se všude</translation>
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
        <translation>Vyberte nahrávku a za pár sekund máte čisté MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Udělejte z nahrávky MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Vybrat zvuk</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Sdílené soubory zůstávají v tomto zařízení.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Zvuk z jiných aplikací</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Příprava zvuku…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Diktafony a správci souborů mohou zvuk poslat do Tavrelu.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Najděte nahrávku</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Otevřete složku nebo aplikaci, ve které je zvukový soubor.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Zvolte „Otevřít pomocí“</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Klikněte na soubor pravým tlačítkem a zvolte „Otevřít pomocí“ (KDE) nebo „Otevřít pomocí…“ (Soubory GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Zvolte „Tavrel“ nebo „Send to Tavrel“</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>„Tavrel“ otevře soubor v aplikaci hned. „Send to Tavrel“ uloží kopii a Tavrel ji naimportuje, až ho příště otevřete nebo se do něj vrátíte.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Import z jiných aplikací</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Zvukové soubory se nepodařilo smazat. Zkuste to znovu.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Vaše volby</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Sami rozhodujete, které soubory převést, ponechat, sdílet nebo smazat.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Dotazy k soukromí? Napište nám.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Smazat všechny místní zvukové soubory</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Tím odstraníte všechny importované soubory a všechna MP3, která Tavrel uchovává v tomto zařízení.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Smazat všechny místní zvukové soubory?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Všechny zvukové soubory byly smazány.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Úplné zásady ochrany soukromí</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Vaše nahrávky se zpracovávají a ukládají pouze v tomto zařízení.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Kontaktní údaje nejsou v této verzi k dispozici.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Soukromí</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Uchovávání</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Soubory zůstanou, dokud je nesmažete nebo neodinstalujete aplikaci.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Soukromí a podpora</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Poslechnout</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Poslechnout originál</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Nastavení převodu</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Převod</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Pozice přehrávání</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Rychlost přehrávání</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Vše zůstává ve vašem zařízení.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Úsporná</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Malé soubory pro řeč.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Čistý, detailní zvuk pro hudbu.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maximální</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Nejvyšší kvalita MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Konstantní datový tok pro nejširší kompatibilitu.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Doporučeno</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Dobrá rovnováha pro většinu nahrávek.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 se nepodařilo přejmenovat.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Přípona .mp3 zůstane zachována.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Opravit lupance</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Funkci „%@“ teď můžete zapnout.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Lupanců je příliš mnoho na bezpečnou opravu.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Nalezen %lld lupanec</numerusform>
            <numerusform>Nalezeny %lld lupance</numerusform>
            <numerusform>Nalezeno %lld lupanců</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Najděte krátké lupance a praskání a poslechněte si je, než je opravíte.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Další lupanec</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nebyly nalezeny žádné lupance.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Originál</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Přehrává se: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Lupanec %1$lld v čase %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Poslechněte si opravený lupanec, abyste mohli opravu zapnout.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Opraveno</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Najít lupance</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Zastaveno: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Oprava lupanců</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Upravit</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Převést další</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Původní soubor zůstal beze změny.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Vaše MP3 je hotové</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Ověřeno</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Ohodnotit Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Některé systémové texty se řídí jazykem zařízení.</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Půlnoc</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Tmavý s teplými akcenty.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Světlý a klidný.</translation>
    </message>
</context>
</TS>
