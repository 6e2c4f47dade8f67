<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur_PK">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>فائلیں ایک یا دو چینلز والی M4A، AAC یا WAV ہو سکتی ہیں، زیادہ سے زیادہ 500 MB اور چار گھنٹے لمبی۔</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>اوپن سورس نوٹسز</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel آپ کی آڈیو اسی آلے پر تبدیل کرتا ہے۔ یہ کوئی ریکارڈنگ کہیں نہیں بھیجتا اور کوئی ڈیٹا جمع نہیں کرتا۔</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>تعارف</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>علاقائی قوانین کے تحت Tavrel استعمال کرنے سے پہلے ہمیں تصدیق کرنی ہے کہ آپ نے اپنی عمر کی حد شیئر کی ہے۔</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>آپ کی عمر کی حد کی جانچ ہو رہی ہے</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>آڈیو سے MP3، آپ کے آلے پر</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>شور میں کمی</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>شور میں کمی اور آواز کی بہتری بول چال کے لیے بنائی گئی ہیں؛ موسیقی بدلی ہوئی لگ سکتی ہے۔</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>آواز کی بہتری</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel پس منظر میں تھا اس لیے تبدیلی رک گئی۔ آپ کے واپس آنے پر جاری ہو جائے گی۔</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>جب آپ دوسری ایپس استعمال کرتے ہیں تو Tavrel تبدیل کرتا رہتا ہے۔</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3 میں تبدیل ہو رہا ہے</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>اپنی MP3 ترتیب دیں</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>تبدیلی منسوخ کر دی گئی۔</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3 میں تبدیل کریں</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>تبدیل ہو رہا ہے</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>یہ MP3 حذف کریں؟</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>ہو گیا</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>صرف مونو اور سٹیریو آڈیو تبدیل کی جا سکتی ہے۔</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>یہ ریکارڈنگ چار گھنٹے سے لمبی ہے۔</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>اس فائل میں کوئی آڈیو نہیں ہے۔</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 لکھی نہیں جا سکی۔</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>اس نام کی فائل پہلے سے موجود ہے۔</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>یہ فائل کی قسم تعاون یافتہ نہیں ہے۔ M4A، AAC یا WAV فائل منتخب کریں۔</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>کچھ غلط ہو گیا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>فائل نہیں کھل سکی۔</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>آڈیو نہیں چل سکی۔</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>اس فائل کی آڈیو پڑھی نہیں جا سکی۔</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>یہ فائل 500 MB سے بڑی ہے۔</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel اس آلے پر اپنی اسٹوریج استعمال نہیں کر سکا۔</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>کچھ غلط ہو گیا</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>اس معیار پر MP3 اصل فائل سے بڑی ہو سکتی ہے۔</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>اندازاً سائز</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>برآمد کریں</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 کاپی ہو گئی۔</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>فائل کاپی کریں</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>کوئی ایپ MP3 نہیں کھول سکی۔</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>اس کے ساتھ کھولیں…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>بدل دیں</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>&quot;%@&quot; وہاں پہلے سے موجود ہے۔ کیا اسے اس کاپی سے بدل دیں؟</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>ایک کاپی محفوظ کریں…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>کاپی محفوظ نہیں ہو سکی۔</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>کاپی محفوظ ہو گئی۔</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>کاپی محفوظ ہو رہی ہے…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>فولڈر نہیں دکھایا جا سکا۔</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>فولڈر میں دکھائیں</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>پتہ کاپی کریں</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>رائے بھیجیں</translation>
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
ایپ: %1$@
ورژن: %2$@
سسٹم: %3$@
زبان: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ کے بارے میں رائے</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>ہمیں بتائیں کہ کیا ٹھیک چلتا ہے اور کیا نہیں۔</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>میل ایپ نہیں ہے؟ اس کے بجائے اس پتے پر لکھیں:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>آپ کا پیغام صرف ہم تک پہنچتا ہے۔ ریکارڈنگ صرف تب منسلک کریں جب آپ چاہیں۔</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>رائے</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>اصل</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>بےشور</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>بےکلک</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>آواز</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>اوپر والا فولڈر</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>تبدیلی مکمل ہونے تک Tavrel کھلا رکھیں۔</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>سب دیکھیں</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>تمام MP3 دیکھیں</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>ابھی کوئی MP3 نہیں</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>آپ کی تبدیل شدہ فائلیں یہاں دکھائی دیں گی۔</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 ہٹانے کے لیے اس پر دایاں کلک کریں یا ساتھ والی ردی کی ٹوکری پر کلک کریں۔</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>حالیہ MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>ہر جگہ چلتی ہے</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>نتیجہ</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>ماخذ</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>ایک ریکارڈنگ چنیں اور چند سیکنڈ میں صاف MP3 پائیں۔</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>ریکارڈنگ کو MP3 میں بدلیں</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>آڈیو منتخب کریں</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>شیئر کی گئی فائلیں اسی آلے پر رہتی ہیں۔</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>دوسری ایپس سے آڈیو لائیں</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>آڈیو تیار ہو رہی ہے…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>ریکارڈر اور فائل مینیجر Tavrel کو آڈیو بھیج سکتے ہیں۔</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>ریکارڈنگ تلاش کریں</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>وہ فولڈر یا ایپ کھولیں جس میں آڈیو فائل موجود ہے۔</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>منتخب کریں: &quot;Open With&quot;</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>فائل پر دایاں کلک کریں اور &quot;Open With&quot; (KDE) یا &quot;Open With…&quot; (GNOME Files) منتخب کریں۔</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>منتخب کریں: &quot;Tavrel&quot; یا &quot;Send to Tavrel&quot;</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>آپشن &quot;Tavrel&quot; فائل کو فوراً ایپ میں کھولتا ہے۔ آپشن &quot;Send to Tavrel&quot; ایک کاپی رکھتا ہے، اور اگلی بار جب آپ Tavrel کھولیں گے یا اس پر واپس آئیں گے تو Tavrel وہ کاپی درآمد کر لے گا۔</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>دوسری ایپس سے درآمد</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>آڈیو فائلیں حذف نہیں ہو سکیں۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>آپ کے اختیارات</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>آپ طے کرتے ہیں کہ کون سی فائلیں تبدیل کرنی، رکھنی، شیئر کرنی یا حذف کرنی ہیں۔</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>رابطہ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>رازداری کے بارے میں سوالات؟ ہمیں لکھیں۔</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>تمام مقامی آڈیو فائلیں حذف کریں</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>اس سے وہ تمام درآمد شدہ فائلیں اور تمام MP3 ہٹ جائیں گی جو Tavrel اس آلے پر رکھتا ہے۔</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>تمام مقامی آڈیو فائلیں حذف کریں؟</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>تمام آڈیو فائلیں حذف کر دی گئیں۔</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>لائسنس معاہدہ</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>مکمل رازداری پالیسی</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>آپ کی ریکارڈنگز صرف اسی آلے پر پروسیس اور محفوظ ہوتی ہیں۔</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>اس ورژن میں رابطے کی تفصیلات دستیاب نہیں ہیں۔</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>رازداری</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>محفوظ رکھنا</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>فائلیں تب تک رہتی ہیں جب تک آپ انہیں حذف نہ کریں یا ایپ نہ ہٹائیں۔</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>معاونت</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>رازداری اور معاونت</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>سنیں</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>اصل سنیں</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>ترتیب</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>تبدیلی</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>نتیجہ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>روکیں</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>چلنے کا مقام</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>چلنے کی رفتار</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>سب کچھ آپ کے آلے پر رہتا ہے۔</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>مختصر</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>بول چال کے لیے چھوٹی فائلیں۔</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>اعلیٰ</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>موسیقی کے لیے صاف اور تفصیلی آواز۔</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>زیادہ سے زیادہ</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>MP3 کا سب سے اعلیٰ معیار۔</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>وسیع ترین مطابقت کے لیے مستقل بٹ ریٹ۔</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>تجویز کردہ</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>معیاری</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>زیادہ تر ریکارڈنگز کے لیے اچھا توازن۔</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>معیار</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 کا نام تبدیل نہیں ہو سکا۔</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>ایکسٹینشن ‎.mp3 برقرار رہتی ہے۔</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>نام تبدیل کریں</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>کلکس درست کریں</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>اب ”%@“ آن کیا جا سکتا ہے۔</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>محفوظ طریقے سے درست کرنے کے لیے کلکس بہت زیادہ ہیں۔</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld کلک ملا</numerusform>
            <numerusform>%lld کلکس ملے</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>چھوٹے کلکس اور پاپس تلاش کریں اور درست کرنے سے پہلے انہیں سنیں۔</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>اگلا کلک</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>کوئی کلک نہیں ملا۔</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>اصل</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>چل رہا ہے: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>کلک %1$lld، %2$@ سیکنڈ پر</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>درستی آن کرنے کے لیے درست کیا گیا کلک سنیں۔</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>درست شدہ</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>کلکس تلاش کریں</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>رکا ہوا: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>کلکس کی درستی</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>ایڈجسٹ کریں</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>ایک اور تبدیل کریں</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>آپ کی اصل فائل میں کوئی تبدیلی نہیں ہوئی۔</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>آپ کی MP3 تیار ہے</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>تصدیق شدہ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel کی درجہ بندی کریں</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>کچھ سسٹم متن آپ کے آلے کی زبان کے مطابق ہوتے ہیں۔</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel کی زبان منتخب کریں۔</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>سسٹم کی زبان</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>مرحلہ 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>آدھی رات</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>گرم رنگوں کے ساتھ گہرا۔</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>اسٹوڈیو</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>ہلکا اور پرسکون۔</translation>
    </message>
</context>
</TS>
