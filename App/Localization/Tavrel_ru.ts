<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Файлы могут быть в формате M4A, AAC или WAV, с одним или двумя каналами, размером до 500 МБ и длительностью до четырёх часов.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Сведения об открытом ПО</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel конвертирует аудио на этом устройстве. Он никуда не отправляет записи и не собирает данные.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Региональные правила требуют, чтобы перед использованием Tavrel мы подтвердили, что вы указали возрастную группу.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Проверка возрастной группы</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Аудио в MP3 на вашем устройстве</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Шумоподавление</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Шумоподавление и улучшение голоса рассчитаны на речь; музыка может звучать иначе.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Улучшение голоса</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Конвертация приостановлена, пока Tavrel работал в фоне. Она продолжится, когда вы вернётесь.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel продолжает конвертацию, пока вы пользуетесь другими приложениями.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Конвертация в MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Настройте MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Конвертация отменена.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Конвертировать в MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Удалить этот MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Конвертировать можно только моно- и стереоаудио.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Эта запись длиннее четырёх часов.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>В этом файле нет аудио.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Не удалось записать MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Файл с таким именем уже существует.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Этот тип файлов не поддерживается. Выберите файл M4A, AAC или WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Что-то пошло не так. Попробуйте ещё раз.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Не удалось воспроизвести аудио.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Не удалось прочитать аудио в этом файле.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Этот файл больше 500 МБ.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel не удалось использовать хранилище на этом устройстве.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>При таком качестве MP3 может оказаться больше оригинала.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Примерный размер</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 скопирован.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Скопировать файл</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Ни одно приложение не смогло открыть MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Открыть с помощью…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>Файл «%@» уже есть в этой папке. Заменить его этой копией?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Сохранить копию…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Не удалось сохранить копию.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Копия сохранена.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Сохранение копии…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Не удалось показать папку.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Скопировать адрес</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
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
Приложение: %1$@
Версия: %2$@
Система: %3$@
Язык: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Отзыв о %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Расскажите, что работает, а что нет.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Нет почтового приложения? Напишите на этот адрес:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Ваше сообщение получим только мы. Прикладывайте запись, только если хотите.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>шумоподавление</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>без-щелчков</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>голос</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Родительская папка</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Не закрывайте Tavrel, пока конвертация не завершится.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Все</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Все MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Пока нет MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Здесь появятся сконвертированные файлы.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Чтобы удалить MP3, щёлкните по нему правой кнопкой мыши или нажмите корзину рядом.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Недавние MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Работает везде</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Выберите запись и получите чистый MP3 за секунды.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Превратите запись в MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Выбрать аудио</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Переданные файлы остаются на этом устройстве.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Аудио из других приложений</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Подготовка аудио…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Диктофоны и файловые менеджеры могут отправлять аудио в Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Найдите запись</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Откройте папку или приложение, где лежит аудиофайл.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Выберите «Открыть с помощью…»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Щёлкните файл правой кнопкой мыши и выберите «Открыть с помощью…».</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Выберите «Tavrel» или «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>«Tavrel» сразу открывает файл в приложении. «Send to Tavrel» сохраняет копию, и Tavrel импортирует эту копию, когда вы в следующий раз откроете Tavrel или вернётесь в него.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Импорт из других приложений</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Не удалось удалить аудиофайлы. Попробуйте ещё раз.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Ваш выбор</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Вы решаете, какие файлы конвертировать, хранить, отправлять или удалять.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Вопросы о конфиденциальности? Напишите нам.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Удалить все локальные аудиофайлы</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Будут удалены все импортированные файлы и все MP3, которые Tavrel хранит на этом устройстве.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Удалить все локальные аудиофайлы?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Все аудиофайлы удалены.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Полная политика конфиденциальности</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Ваши записи обрабатываются и хранятся только на этом устройстве.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>В этой версии контактные данные недоступны.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Хранение</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Файлы хранятся, пока вы их не удалите или не удалите приложение.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Конфиденциальность и поддержка</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Прослушать оригинал</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Настройка</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Позиция воспроизведения</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Всё остаётся на вашем устройстве.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Компактное</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Небольшие файлы для речи.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Чистый, детальный звук для музыки.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Максимальное</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Наивысшее качество MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Постоянный битрейт для максимальной совместимости.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Стандартное</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Хороший баланс для большинства записей.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Не удалось переименовать MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Расширение .mp3 сохраняется.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Исправить щелчки</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Теперь можно включить «%@».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Слишком много щелчков для безопасного исправления.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Найден %lld щелчок</numerusform>
            <numerusform>Найдено %lld щелчка</numerusform>
            <numerusform>Найдено %lld щелчков</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Найдите короткие щелчки и хлопки и прослушайте их перед исправлением.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Следующий щелчок</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Щелчки не найдены.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Воспроизводится: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Щелчок %1$lld на %2$@ с</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Прослушайте исправленный щелчок, чтобы включить исправление.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Исправлено</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Найти щелчки</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Остановлено: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Исправление щелчков</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Изменить</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Конвертировать ещё</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Исходный файл не изменился.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Ваш MP3 готов</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Проверено</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Оценить Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Некоторые системные тексты следуют языку устройства.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Выберите язык Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Полночь</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Тёмная с тёплыми акцентами.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Студия</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Светлая и спокойная.</translation>
    </message>
</context>
</TS>
