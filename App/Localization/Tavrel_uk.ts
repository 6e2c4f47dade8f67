<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Файли можуть бути у форматі M4A, AAC або WAV, з одним чи двома каналами, розміром до 500 МБ і тривалістю до чотирьох годин.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Відомості про відкрите ПЗ</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel конвертує аудіо на цьому пристрої. Він нікуди не надсилає записи й не збирає даних.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Про застосунок</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Регіональні правила вимагають, щоб перед використанням Tavrel ми підтвердили, що ви вказали вікову групу.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Перевірка вікової групи</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Аудіо в MP3 на вашому пристрої</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Шумозаглушення</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Шумозаглушення й покращення голосу розраховані на мовлення; музика може звучати інакше.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Покращення голосу</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Конвертацію призупинено, поки Tavrel працював у фоні. Вона продовжиться, коли ви повернетеся.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel продовжує конвертацію, поки ви користуєтеся іншими застосунками.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Конвертація в MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Налаштуйте MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Конвертацію скасовано.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Конвертувати в MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Конвертація</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Видалити цей MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Конвертувати можна лише моно- та стереоаудіо.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Цей запис довший за чотири години.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>У цьому файлі немає аудіо.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Не вдалося записати MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Файл із такою назвою вже існує.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Цей тип файлів не підтримується. Виберіть файл M4A, AAC або WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Щось пішло не так. Спробуйте ще раз.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Не вдалося відкрити файл.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Не вдалося відтворити аудіо.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Не вдалося прочитати аудіо в цьому файлі.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Цей файл більший за 500 МБ.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel не вдалося використати сховище на цьому пристрої.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Щось пішло не так</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>За такої якості MP3 може бути більшим за оригінал.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Приблизний розмір</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 скопійовано.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Скопіювати файл</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Жоден застосунок не зміг відкрити MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Відкрити за допомогою…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>Файл «%@» уже є в цій папці. Замінити його цією копією?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Зберегти копію…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Не вдалося зберегти копію.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Копію збережено.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Збереження копії…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Не вдалося показати папку.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Показати в папці</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Скопіювати адресу</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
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
Застосунок: %1$@
Версія: %2$@
Система: %3$@
Мова: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Відгук про %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Розкажіть, що працює, а що ні.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Немає поштового застосунку? Напишіть на цю адресу:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Ваше повідомлення отримаємо лише ми. Додавайте запис, тільки якщо хочете.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>шумозаглушення</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>без-клацань</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>голос</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Батьківська тека</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Не закривайте Tavrel, доки конвертація не завершиться.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Усі</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Усі MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Поки немає MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Тут з’являться сконвертовані файли.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Щоб видалити MP3, клацніть його правою кнопкою миші або натисніть кошик поруч.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>Нещодавні MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Працює всюди</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Виберіть запис і за лічені секунди отримайте чистий MP3.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Перетворіть запис на MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Вибрати аудіо</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Надіслані файли залишаються на цьому пристрої.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Аудіо з інших застосунків</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Підготовка аудіо…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Диктофони й файлові менеджери можуть надсилати аудіо в Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Знайдіть запис</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Відкрийте папку або застосунок, де лежить аудіофайл.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Виберіть «Відкрити за допомогою»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Клацніть файл правою кнопкою миші й виберіть «Відкрити за допомогою» (KDE) або «Відкрити у програмі…» (GNOME Файли).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Виберіть «Tavrel» або «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>«Tavrel» одразу відкриває файл у застосунку. «Send to Tavrel» зберігає копію, і Tavrel імпортує цю копію, коли ви наступного разу відкриєте Tavrel або повернетеся до нього.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Імпорт з інших застосунків</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Не вдалося видалити аудіофайли. Спробуйте ще раз.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Ваш вибір</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Ви вирішуєте, які файли конвертувати, зберігати, надсилати чи видаляти.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Контакти</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Питання щодо конфіденційності? Напишіть нам.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Видалити всі локальні аудіофайли</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Буде видалено всі імпортовані файли й усі MP3, які Tavrel зберігає на цьому пристрої.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Видалити всі локальні аудіофайли?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Усі аудіофайли видалено.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Ліцензійна угода</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Повна політика конфіденційності</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Ваші записи обробляються й зберігаються лише на цьому пристрої.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>У цій версії контактні дані недоступні.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Конфіденційність</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Зберігання</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Файли зберігаються, доки ви їх не видалите або не видалите застосунок.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Конфіденційність і підтримка</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Прослухати</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Прослухати оригінал</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Параметри</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Конвертація</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Позиція відтворення</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Усе залишається на вашому пристрої.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Компактна</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Невеликі файли для мовлення.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Чистий, детальний звук для музики.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Максимальна</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Найвища якість MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Сталий бітрейт для найширшої сумісності.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Рекомендовано</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Стандартна</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Добрий баланс для більшості записів.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Не вдалося перейменувати MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Розширення .mp3 зберігається.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Виправити клацання</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Тепер можна ввімкнути «%@».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Забагато клацань для безпечного виправлення.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Знайдено %lld клацання</numerusform>
            <numerusform>Знайдено %lld клацання</numerusform>
            <numerusform>Знайдено %lld клацань</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Знайдіть короткі клацання й хлопки та прослухайте їх перед виправленням.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Наступне клацання</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Клацань не знайдено.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Відтворюється: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Клацання %1$lld на %2$@ с</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Прослухайте виправлене клацання, щоб увімкнути виправлення.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Виправлено</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Знайти клацання</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Зупинено: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Виправлення клацань</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Змінити</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Конвертувати ще</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Початковий файл не змінився.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>Ваш MP3 готовий</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Перевірено</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Оцінити Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Деякі системні тексти відповідають мові пристрою.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Виберіть мову Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Крок 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Північ</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Темна з теплими акцентами.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Студія</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Світла й спокійна.</translation>
    </message>
</context>
</TS>
