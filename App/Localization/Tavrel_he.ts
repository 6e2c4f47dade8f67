<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>קבצים יכולים להיות M4A,‏ AAC או WAV עם ערוץ אחד או שניים, עד 500 MB ועד ארבע שעות.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>הודעות קוד פתוח</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel ממיר את השמע במכשיר הזה. הוא לא שולח הקלטות לשום מקום ולא אוסף נתונים.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>תקנות אזוריות מחייבות אותנו לוודא ששיתפת טווח גילאים לפני השימוש ב‑Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>בודקים את טווח הגילאים שלך</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>המרת שמע ל‑MP3, במכשיר שלך</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>הפחתת רעשים</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>הפחתת רעשים ושיפור קול נועדו לדיבור; מוזיקה עלולה להישמע שונה.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>שיפור קול</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>ההמרה הושהתה בזמן ש‑Tavrel היה ברקע. היא תימשך כשתחזור.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel ממשיך להמיר בזמן שאתה משתמש באפליקציות אחרות.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>ממירים ל‑MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>הגדר את ה‑MP3 שלך</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>ההמרה בוטלה.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>המרה ל‑MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>ממירים</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>למחוק את ה‑MP3 הזה?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>אפשר להמיר רק שמע מונו או סטריאו.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>ההקלטה הזו ארוכה מארבע שעות.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>הקובץ הזה לא מכיל שמע.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>לא ניתן היה לכתוב את קובץ ה‑MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>כבר קיים קובץ בשם הזה.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>סוג הקובץ הזה לא נתמך. בחר קובץ M4A,‏ AAC או WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>משהו השתבש. נסה שוב.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>לא ניתן היה לפתוח את הקובץ.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>לא ניתן היה להשמיע את השמע.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>לא ניתן היה לקרוא את השמע בקובץ הזה.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>הקובץ הזה גדול מ‑500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>ל‑Tavrel אין אפשרות להשתמש באחסון שלו במכשיר הזה.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>משהו השתבש</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>באיכות הזו ה‑MP3 עשוי להיות גדול מהמקור.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>גודל משוער</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>קובץ ה־MP3 הועתק.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>העתקת הקובץ</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>אף אפליקציה לא הצליחה לפתוח את ה‑MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>פתיחה באמצעות…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>״%@״ כבר קיים שם. להחליף אותו בעותק הזה?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>שמירת עותק…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>לא ניתן היה לשמור את העותק.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>העותק נשמר.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>שומרים את העותק…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>לא ניתן היה להציג את התיקייה.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>הצגה בתיקייה</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>העתקת הכתובת</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>שליחת משוב</translation>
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
אפליקציה: %1$@
גרסה: %2$@
מערכת: %3$@
שפה: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>משוב על %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>ספר לנו מה עובד ומה לא.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>אין אפליקציית דואר? כתוב לכתובת הזו במקום:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>ההודעה שלך מגיעה רק אלינו. צרף הקלטה רק אם תרצה.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>מקור</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ללא־רעשים</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ללא־נקישות</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>קול</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>תיקיית אב</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>השאר את Tavrel פתוח עד שההמרה תסתיים.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>הצג הכול</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>הצג את כל קובצי ה־MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>אין עדיין קובצי MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>הקבצים שהמרת יופיעו כאן.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>כדי להסיר MP3, לחץ עליו בלחצן הימני או על סל האשפה שלידו.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>קובצי MP3 אחרונים</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>מתנגן בכל מקום</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>פלט</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>מקור</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>בחר הקלטה וקבל MP3 נקי תוך שניות.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>הפוך הקלטה ל‑MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>בחירת שמע</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>קבצים ששותפו נשארים במכשיר הזה.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>הבאת שמע מאפליקציות אחרות</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>מכינים את השמע…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>אפליקציות הקלטה ומנהלי קבצים יכולים לשלוח שמע ל‑Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>מצא את ההקלטה</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>פתח את התיקייה או האפליקציה שבה נמצא קובץ השמע.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>בחר ״פתח באמצעות״</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>לחץ על הקובץ בלחצן הימני ובחר ״פתח באמצעות״ (KDE) או ״פתיחה באמצעות…״ (״קבצים״ של GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>בחר ״Tavrel״ או ״Send to Tavrel״</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>האפשרות ״Tavrel״ פותחת את הקובץ באפליקציה מיד. האפשרות ״Send to Tavrel״ שומרת עותק, ו‑Tavrel מייבא את העותק הזה בפעם הבאה שתפתח את Tavrel או תחזור אליו.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>ייבוא מאפליקציות אחרות</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>לא ניתן היה למחוק את קובצי השמע. נסה שוב.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>הבחירות שלך</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>אתה מחליט אילו קבצים להמיר, לשמור, לשתף או למחוק.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>יצירת קשר</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>שאלות בנושא פרטיות? כתוב לנו.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>מחיקת כל קובצי השמע המקומיים</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>פעולה זו מסירה את כל הקבצים שיובאו ואת כל קובצי ה‑MP3 ש‑Tavrel שומר במכשיר הזה.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>למחוק את כל קובצי השמע המקומיים?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>כל קובצי השמע נמחקו.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>דוא״ל</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>הסכם רישיון</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>מדיניות הפרטיות המלאה</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>ההקלטות שלך מעובדות ונשמרות רק במכשיר הזה.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>פרטי הקשר לא זמינים בגרסה הזו.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>פרטיות</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>שמירת נתונים</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>הקבצים נשארים עד שתמחק אותם או תסיר את האפליקציה.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>פרטיות ותמיכה</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>האזנה</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>האזנה למקור</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>הגדרה</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>המרה</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>מיקום ההשמעה</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>מהירות ההשמעה</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>הכול נשאר במכשיר שלך.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>קומפקטית</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>קבצים קטנים לדיבור.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>גבוהה</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>צליל צלול ועשיר בפרטים למוזיקה.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>מרבית</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>איכות ה‑MP3 הגבוהה ביותר.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>קצב סיביות קבוע לתאימות הרחבה ביותר.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>מומלץ</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>רגילה</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>איזון טוב לרוב ההקלטות.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>איכות</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>לא ניתן היה לשנות את שם ה‑MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>הסיומת ‎.mp3 נשמרת.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>תיקון נקישות</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>עכשיו אפשר להפעיל את „%@”.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>יש יותר מדי נקישות לתיקון בטוח.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>נמצאה נקישה אחת</numerusform>
            <numerusform>נמצאו %lld נקישות</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>מצא נקישות ופקיעות קצרות והאזן להן לפני שתתקן אותן.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>הנקישה הבאה</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>לא נמצאו נקישות.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>מקור</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>מתנגן: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>נקישה %1$lld ב‑%2$@ שנ׳</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>האזן לנקישה מתוקנת כדי להפעיל את התיקון.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>מתוקן</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>חיפוש נקישות</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>נעצר: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>תיקון נקישות</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>כוונון</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>המרת קובץ נוסף</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>הקובץ המקורי שלך לא השתנה.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>ה‑MP3 שלך מוכן</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>אומת</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>דרג את Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>מראה</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>חלק מטקסטי המערכת מוצגים בשפת המכשיר.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>בחר את השפה של Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>שפת המערכת</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>שלב 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>חצות</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>כהה עם נגיעות חמות.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>סטודיו</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>בהיר ורגוע.</translation>
    </message>
</context>
</TS>
