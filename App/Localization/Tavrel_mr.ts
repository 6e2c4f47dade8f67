<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>फाइल एक किंवा दोन चॅनेलच्या M4A, AAC किंवा WAV असू शकतात, कमाल ५०० MB आणि चार तास लांब.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ओपन-सोर्स सूचना</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel तुमचा ऑडिओ याच डिव्हाइसवर रूपांतरित करते. ते कोणतेही रेकॉर्डिंग कुठेही पाठवत नाही आणि कोणताही डेटा गोळा करत नाही.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>माहिती</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>प्रादेशिक नियमांनुसार Tavrel वापरण्यापूर्वी तुम्ही वयोगट शेअर केला आहे याची आम्हाला खात्री करावी लागते.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>तुमचा वयोगट तपासत आहे</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ऑडिओपासून MP3, तुमच्या डिव्हाइसवर</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>गोंगाट कमी करणे</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>गोंगाट कमी करणे आणि स्वर सुधारणा बोलण्यासाठी बनवलेले आहेत; संगीत बदललेले वाटू शकते.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>स्वर सुधारणा</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel बॅकग्राउंडमध्ये असताना रूपांतरण थांबले. तुम्ही परत आल्यावर ते पुन्हा सुरू होईल.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>तुम्ही इतर अ‍ॅप्स वापरत असतानाही Tavrel रूपांतरण सुरू ठेवते.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3 मध्ये रूपांतरित करत आहे</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>तुमचा MP3 निवडा</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>रूपांतरण रद्द केले.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3 मध्ये रूपांतरित करा</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>रूपांतरित करत आहे</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>हा MP3 हटवायचा?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>पूर्ण झाले</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>फक्त मोनो आणि स्टिरिओ ऑडिओ रूपांतरित करता येतो.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>हे रेकॉर्डिंग चार तासांपेक्षा लांब आहे.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>या फाइलमध्ये ऑडिओ नाही.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 लिहिता आला नाही.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>या नावाची फाइल आधीच आहे.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>हा फाइल प्रकार समर्थित नाही. M4A, AAC किंवा WAV फाइल निवडा.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>काहीतरी चुकले. कृपया पुन्हा प्रयत्न करा.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>फाइल उघडता आली नाही.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ऑडिओ वाजवता आला नाही.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>या फाइलमधील ऑडिओ वाचता आला नाही.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>ही फाइल ५०० MB पेक्षा मोठी आहे.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel या डिव्हाइसवरील त्याचे स्टोरेज वापरू शकले नाही.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>काहीतरी चुकले</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>या गुणवत्तेवर MP3 मूळ फाइलपेक्षा मोठा होऊ शकतो.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>अंदाजे आकार</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>एक्सपोर्ट करा</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 कॉपी केली.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>फाइल कॉपी करा</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>कोणतेही अ‍ॅप MP3 उघडू शकले नाही.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>यासह उघडा…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>बदला</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” तिथे आधीच आहे. ती या कॉपीने बदलायची?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>सेव्ह करा</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>कॉपी सेव्ह करा…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>कॉपी सेव्ह करता आली नाही.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>कॉपी सेव्ह केली.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>कॉपी सेव्ह करत आहे…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>फोल्डर दाखवता आले नाही.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>फोल्डरमध्ये दाखवा</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>कॉपी केले</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>पत्ता कॉपी करा</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>अभिप्राय पाठवा</translation>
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
अ‍ॅप: %1$@
आवृत्ती: %2$@
सिस्टम: %3$@
भाषा: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ बद्दल अभिप्राय</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>काय चालते आणि काय नाही ते आम्हाला सांगा.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>मेल अ‍ॅप नाही? त्याऐवजी या पत्त्यावर लिहा:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>तुमचा संदेश फक्त आमच्यापर्यंत पोहोचतो. हवे असेल तरच रेकॉर्डिंग जोडा.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>अभिप्राय</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>मूळ</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>गोंगाटरहित</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>क्लिकरहित</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>स्वर</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>फोल्डर</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>उघडा</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>वरचे फोल्डर</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>रूपांतरण पूर्ण होईपर्यंत Tavrel उघडे ठेवा.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>सर्व पहा</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>सर्व MP3 पहा</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>अद्याप MP3 नाहीत</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>तुमच्या रूपांतरित फाइल येथे दिसतील.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 काढण्यासाठी त्यावर राइट-क्लिक करा किंवा बाजूच्या कचरापेटीवर क्लिक करा.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>अलीकडील MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>सगळीकडे चालतो</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>आउटपुट</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>स्रोत</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>एखादे रेकॉर्डिंग निवडा आणि काही सेकंदांत स्वच्छ MP3 मिळवा.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>रेकॉर्डिंगचे MP3 मध्ये रूपांतर करा</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ऑडिओ निवडा</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>शेअर केलेल्या फाइल याच डिव्हाइसवर राहतात.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>इतर अ‍ॅप्समधून ऑडिओ आणा</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ऑडिओ तयार करत आहे…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>रेकॉर्डर आणि फाइल व्यवस्थापक Tavrel ला ऑडिओ पाठवू शकतात.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>रेकॉर्डिंग शोधा</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>ऑडिओ फाइल असलेले फोल्डर किंवा अ‍ॅप उघडा.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“यामध्ये उघडा” निवडा</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>फाइलवर राइट-क्लिक करा आणि “यामध्ये उघडा” (KDE) किंवा “Open With…” (GNOME फाइल्स) निवडा.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” किंवा “Send to Tavrel” निवडा</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” फाइल लगेच अ‍ॅपमध्ये उघडते. “Send to Tavrel” एक कॉपी ठेवते आणि तुम्ही पुढच्या वेळी Tavrel उघडाल किंवा त्यावर परत याल तेव्हा Tavrel ती कॉपी इम्पोर्ट करते.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>इतर अ‍ॅप्समधून इम्पोर्ट</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ऑडिओ हटवता आला नाही. कृपया पुन्हा प्रयत्न करा.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>तुमचे पर्याय</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>कोणत्या फाइल रूपांतरित करायच्या, ठेवायच्या, शेअर करायच्या किंवा हटवायच्या हे तुम्ही ठरवता.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>संपर्क</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>गोपनीयतेबद्दल प्रश्न आहेत? आम्हाला लिहा.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel मधील सर्व ऑडिओ हटवा</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>यामुळे Tavrel ने या डिव्हाइसवर ठेवलेल्या सर्व इम्पोर्ट केलेल्या फाइल आणि सर्व MP3 काढले जातील.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel मधील सर्व ऑडिओ हटवायचा?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel मधील सर्व ऑडिओ हटवला.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>परवाना करार</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>संपूर्ण गोपनीयता धोरण</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>तुमची रेकॉर्डिंग फक्त याच डिव्हाइसवर प्रक्रिया आणि संग्रहित केली जातात.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>या आवृत्तीत संपर्क तपशील उपलब्ध नाहीत.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>गोपनीयता</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>जतन कालावधी</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>तुम्ही फाइल हटवेपर्यंत किंवा अ‍ॅप काढेपर्यंत त्या राहतात.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>सहाय्य</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>गोपनीयता आणि सहाय्य</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>ऐका</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>मूळ ऐका</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>सेटअप</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>रूपांतरण</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>निकाल</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>थांबवा</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>प्लेबॅक स्थान</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>प्लेबॅक गती</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>सर्व काही तुमच्या डिव्हाइसवरच राहते.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>संक्षिप्त</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>बोलण्यासाठी लहान फाइल.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>संगीतासाठी स्पष्ट, बारकाव्यांनी भरलेला ध्वनी.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>कमाल</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>सर्वोच्च MP3 गुणवत्ता.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>सर्वाधिक सुसंगततेसाठी स्थिर बिट रेट.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>शिफारस केलेले</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>मानक</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>बहुतेक रेकॉर्डिंगसाठी चांगला समतोल.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>गुणवत्ता</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 चे नाव बदलता आले नाही.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 विस्तार कायम राहतो.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>सेव्ह करा</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>नाव बदला</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>क्लिक दुरुस्त करा</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>आता “%@” सुरू करता येईल.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>सुरक्षितपणे दुरुस्त करण्यासाठी क्लिक खूप जास्त आहेत.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld क्लिक सापडला</numerusform>
            <numerusform>%lld क्लिक सापडले</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>लहान क्लिक आणि पॉप शोधा आणि दुरुस्त करण्यापूर्वी ते ऐका.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>पुढील क्लिक</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>एकही क्लिक सापडला नाही.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>मूळ</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>वाजत आहे: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>क्लिक %1$lld, %2$@ सेकंदावर</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>दुरुस्ती सुरू करण्यासाठी दुरुस्त केलेला क्लिक ऐका.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>दुरुस्त केलेले</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>क्लिक शोधा</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>थांबवले: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>क्लिक दुरुस्ती</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>बदल करा</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>आणखी एक रूपांतरित करा</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>तुमची मूळ फाइल बदललेली नाही.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>तुमचा MP3 तयार आहे</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>पडताळलेले</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel ला रेटिंग द्या</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>स्वरूप</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>काही सिस्टम मजकूर तुमच्या डिव्हाइसच्या भाषेनुसार दिसतो.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel ची भाषा निवडा.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>सिस्टमची भाषा</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>सेटिंग्ज</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>पायरी २</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>मध्यरात्र</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>उबदार छटांसह गडद.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>स्टुडिओ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>हलका आणि शांत.</translation>
    </message>
</context>
</TS>
