<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Pliki mogą mieć format M4A, AAC lub WAV, jeden lub dwa kanały, do 500 MB i czterech godzin długości.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Informacje o oprogramowaniu open source</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel konwertuje dźwięk na tym urządzeniu. Nie wysyła nigdzie nagrań i nie zbiera żadnych danych.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Przepisy w Twoim regionie wymagają, abyśmy przed użyciem Tavrel potwierdzili, że udostępniono przedział wiekowy.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Sprawdzanie przedziału wiekowego</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Dźwięk do MP3 na Twoim urządzeniu</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Redukcja szumów</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Redukcja szumów i poprawa głosu są przeznaczone do mowy; muzyka może brzmieć inaczej.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Poprawa głosu</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Konwersja została wstrzymana, gdy Tavrel działał w tle. Zostanie wznowiona po powrocie.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel kontynuuje konwersję, gdy korzystasz z innych aplikacji.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Konwersja do MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Skonfiguruj plik MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Konwersja została anulowana.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Konwertuj do MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Usunąć ten plik MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Można konwertować tylko dźwięk mono i stereo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>To nagranie trwa dłużej niż cztery godziny.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Ten plik nie zawiera dźwięku.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Nie udało się zapisać pliku MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Plik o tej nazwie już istnieje.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Ten typ pliku nie jest obsługiwany. Wybierz plik M4A, AAC lub WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Coś poszło nie tak. Spróbuj ponownie.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Nie udało się otworzyć pliku.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Nie udało się odtworzyć dźwięku.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Nie udało się odczytać dźwięku z tego pliku.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Ten plik jest większy niż 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel nie mógł użyć swojej pamięci na tym urządzeniu.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Przy tej jakości plik MP3 może być większy niż oryginał.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Szacowany rozmiar</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>Plik MP3 został skopiowany.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Kopiuj plik</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Żadna aplikacja nie mogła otworzyć pliku MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Otwórz za pomocą…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>„%@” już tam istnieje. Zastąpić go tą kopią?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Zapisz kopię…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Nie udało się zapisać kopii.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Kopia została zapisana.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Zapisywanie kopii…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Nie udało się pokazać folderu.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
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
Aplikacja: %1$@
Wersja: %2$@
System: %3$@
Język: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Opinia o %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Powiedz nam, co działa, a co nie.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Nie masz aplikacji pocztowej? Napisz na ten adres:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Twoja wiadomość trafia tylko do nas. Dołącz nagranie tylko wtedy, gdy chcesz.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>odszumiony</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>bez-trzasków</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>głos</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Nie zamykaj Tavrel do końca konwersji.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Pokaż wszystkie pliki MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Brak plików MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Tutaj pojawią się przekonwertowane pliki.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Kliknij MP3 prawym przyciskiem myszy lub kliknij kosz obok, aby go usunąć.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Ostatnie pliki MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Działa wszędzie</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Wybierz nagranie i w kilka sekund otrzymaj czysty plik MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Zamień nagranie na MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Wybierz dźwięk</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Udostępnione pliki pozostają na tym urządzeniu.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Dźwięk z innych aplikacji</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Przygotowywanie dźwięku…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Dyktafony i menedżery plików mogą wysyłać dźwięk do Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Znajdź nagranie</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Otwórz folder lub aplikację, w której jest plik dźwiękowy.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Wybierz „Otwórz w”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Kliknij plik prawym przyciskiem myszy i wybierz „Otwórz w” (KDE) lub „Otwórz za pomocą…” (Pliki GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Wybierz „Tavrel” lub „Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>„Tavrel” od razu otwiera plik w aplikacji. „Send to Tavrel” zachowuje kopię, a Tavrel importuje tę kopię, gdy następnym razem otworzysz Tavrel lub do niego wrócisz.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Import z innych aplikacji</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Nie udało się usunąć plików audio. Spróbuj ponownie.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Twoje wybory</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>To Ty decydujesz, które pliki konwertować, zachować, udostępnić lub usunąć.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Pytania o prywatność? Napisz do nas.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Usuń wszystkie lokalne pliki audio</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Spowoduje to usunięcie wszystkich zaimportowanych plików i wszystkich plików MP3 przechowywanych przez Tavrel na tym urządzeniu.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Usunąć wszystkie lokalne pliki audio?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Wszystkie pliki audio zostały usunięte.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Pełna polityka prywatności</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Twoje nagrania są przetwarzane i przechowywane wyłącznie na tym urządzeniu.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Dane kontaktowe nie są dostępne w tej wersji.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Przechowywanie</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Pliki pozostają, dopóki ich nie usuniesz lub nie odinstalujesz aplikacji.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Pomoc</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Prywatność i pomoc</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Odsłuchaj oryginał</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Konfiguracja</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Konwersja</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Wszystko zostaje na Twoim urządzeniu.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Kompaktowa</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Małe pliki do mowy.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Czysty, szczegółowy dźwięk do muzyki.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maksymalna</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Najwyższa jakość MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Stała przepływność dla najszerszej zgodności.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Zalecana</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standardowa</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Dobry kompromis dla większości nagrań.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Nie udało się zmienić nazwy pliku MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Rozszerzenie .mp3 zostaje zachowane.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Napraw trzaski</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Możesz teraz włączyć opcję „%@”.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Za dużo trzasków, by bezpiecznie je naprawić.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Znaleziono %lld trzask</numerusform>
            <numerusform>Znaleziono %lld trzaski</numerusform>
            <numerusform>Znaleziono %lld trzasków</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Znajdź krótkie trzaski i stuki i odsłuchaj je przed naprawą.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Następny trzask</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nie znaleziono trzasków.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Odtwarzanie: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Trzask %1$lld w %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Odsłuchaj naprawiony trzask, aby włączyć naprawę.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Naprawiony</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Znajdź trzaski</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Zatrzymano: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Naprawa trzasków</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Dostosuj</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Konwertuj kolejny</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Oryginalny plik pozostał bez zmian.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Plik MP3 jest gotowy</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Zweryfikowano</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Oceń Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Niektóre teksty systemowe są w języku urządzenia.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Wybierz język Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Północ</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Ciemny z ciepłymi akcentami.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Jasny i spokojny.</translation>
    </message>
</context>
</TS>
