<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>يمكن أن تكون الملفات بتنسيق M4A أو AAC أو WAV بقناة واحدة أو قناتين، بحجم يصل إلى ٥٠٠ ميغابايت ومدة تصل إلى أربع ساعات.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>إشعارات المصادر المفتوحة</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>يحوّل Tavrel الصوت على هذا الجهاز. لا يرسل أي تسجيلات إلى أي مكان ولا يجمع أي بيانات.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>تطلب منا القواعد الإقليمية التأكد من أنك شاركت فئتك العمرية قبل استخدام Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>جارٍ التحقق من فئتك العمرية</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>من الصوت إلى MP3 على جهازك</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>تقليل الضوضاء</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>صُمِّم تقليل الضوضاء وتحسين الكلام لتسجيلات الكلام، وقد تبدو الموسيقى مختلفة.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>تحسين الكلام</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>توقف التحويل مؤقتًا بينما كان Tavrel في الخلفية. سيستأنف عند عودتك.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>يواصل Tavrel التحويل أثناء استخدامك تطبيقات أخرى.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>جارٍ التحويل إلى MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>اضبط ملف MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>أُلغي التحويل.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>تحويل إلى MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>جارٍ التحويل</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>هل تريد حذف ملف MP3 هذا؟</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>يمكن تحويل الصوت الأحادي والستيريو فقط.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>هذا التسجيل أطول من أربع ساعات.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>لا يحتوي هذا الملف على صوت.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>تعذّرت كتابة ملف MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>يوجد ملف بهذا الاسم بالفعل.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>نوع الملف هذا غير مدعوم. اختر ملف M4A أو AAC أو WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>تعذّر تشغيل الصوت.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>تعذّرت قراءة الصوت في هذا الملف.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>هذا الملف أكبر من ٥٠٠ ميغابايت.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>تعذّر على Tavrel استخدام مساحة التخزين على هذا الجهاز.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>قد يكون ملف MP3 بهذه الجودة أكبر من الملف الأصلي.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>الحجم المقدّر</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>تم نسخ ملف MP3.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>نسخ الملف</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>لم يتمكن أي تطبيق من فتح ملف MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>فتح باستخدام…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>«%@» موجود هناك بالفعل. هل تريد استبداله بهذه النسخة؟</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>حفظ نسخة…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>تعذّر حفظ النسخة.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>تم حفظ النسخة.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>جارٍ حفظ النسخة…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>تعذّر إظهار المجلد.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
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
التطبيق: %1$@
الإصدار: %2$@
النظام: %3$@
اللغة: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>ملاحظات حول %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>أخبرنا بما يعمل جيدًا وما لا يعمل.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>لا يوجد تطبيق بريد؟ راسلنا على هذا العنوان بدلًا من ذلك:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>تصل رسالتك إلينا فقط. أرفق تسجيلًا فقط إذا أردت ذلك.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>منقّى</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>بلا-نقرات</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>محسّن</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>المجلد الأعلى</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>أبقِ Tavrel مفتوحًا حتى ينتهي التحويل.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>عرض الكل</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>عرض كل ملفات MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>لا توجد ملفات MP3 بعد</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>ستظهر ملفاتك المحوّلة هنا.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>انقر بزر الماوس الأيمن على ملف MP3 أو انقر على سلة المهملات بجانبه لإزالته.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>ملفات MP3 الأخيرة</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>يعمل في كل مكان</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>الناتج</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>اختر تسجيلًا واحصل على ملف MP3 نقي في ثوانٍ.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>حوّل تسجيلًا إلى MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>اختيار صوت</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>تبقى الملفات المشتركة على هذا الجهاز.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>إحضار الصوت من تطبيقات أخرى</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>جارٍ تجهيز الصوت…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>يمكن لتطبيقات التسجيل ومديري الملفات إرسال الصوت إلى Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>ابحث عن التسجيل</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>افتح المجلد أو التطبيق الذي يوجد فيه الملف الصوتي.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>اختر «افتح في»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>انقر بزر الماوس الأيمن على الملف واختر «افتح في» (KDE) أو «Open With…‎» («الملفات» في GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>اختر «Tavrel» أو «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>يفتح «Tavrel» الملف في التطبيق فورًا. أما «Send to Tavrel» فيحتفظ بنسخة، ويستورد Tavrel هذه النسخة في المرة التالية التي تفتح فيها Tavrel أو تعود إليه.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>الاستيراد من تطبيقات أخرى</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>تعذّر حذف الملفات الصوتية. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>خياراتك</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>أنت تقرر الملفات التي تحوّلها أو تحتفظ بها أو تشاركها أو تحذفها.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>تواصل معنا</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>لديك أسئلة حول الخصوصية؟ راسلنا.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>حذف كل الملفات الصوتية المحلية</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>سيؤدي ذلك إلى إزالة كل الملفات المستوردة وكل ملفات MP3 التي يحتفظ بها Tavrel على هذا الجهاز.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>هل تريد حذف كل الملفات الصوتية المحلية؟</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>حُذفت كل الملفات الصوتية.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>سياسة الخصوصية الكاملة</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>تُعالَج تسجيلاتك وتُخزَّن على هذا الجهاز فقط.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>بيانات الاتصال غير متاحة في هذا الإصدار.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>الاحتفاظ</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>تبقى الملفات إلى أن تحذفها أو تزيل التطبيق.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>الخصوصية والدعم</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>استماع</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>الاستماع إلى الأصلي</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>الإعداد</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>التحويل</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>موضع التشغيل</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>كل شيء يبقى على جهازك.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>مضغوطة</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>ملفات صغيرة للكلام.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>صوت واضح وغني بالتفاصيل للموسيقى.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>قصوى</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>أعلى جودة MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>معدل بت ثابت لأوسع توافق.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>موصى بها</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>قياسية</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>توازن جيد لمعظم التسجيلات.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>تعذّرت إعادة تسمية ملف MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>يُحتفظ بالامتداد .mp3.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>إصلاح النقرات</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>يمكنك الآن تشغيل «%@».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>النقرات كثيرة جدًا بحيث يتعذر إصلاحها بأمان.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>لم يُعثر على أي نقرة</numerusform>
            <numerusform>عُثر على نقرة واحدة</numerusform>
            <numerusform>عُثر على نقرتين</numerusform>
            <numerusform>عُثر على %lld نقرات</numerusform>
            <numerusform>عُثر على %lld نقرة</numerusform>
            <numerusform>عُثر على %lld نقرة</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ابحث عن النقرات والفرقعات القصيرة واستمع إليها قبل إصلاحها.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>النقرة التالية</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>لم يُعثر على نقرات.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>الأصلي</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>قيد التشغيل: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>النقرة %1$lld عند %2$@ ث</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>استمع إلى نقرة مُصلَحة لتفعيل الإصلاح.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>بعد الإصلاح</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>البحث عن النقرات</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>متوقف: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>إصلاح النقرات</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>تعديل</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>تحويل ملف آخر</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>لم يتغير ملفك الأصلي.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>ملف MP3 جاهز</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>تم التحقق</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>قيّم Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>تتبع بعض نصوص النظام لغة جهازك.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>اختر لغة Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>الخطوة ٢</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>منتصف الليل</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>داكن مع لمسات دافئة.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>استوديو</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>فاتح وهادئ.</translation>
    </message>
</context>
</TS>
