<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>फ़ाइलें एक या दो चैनल वाली M4A, AAC या WAV हो सकती हैं, अधिकतम 500 MB और चार घंटे लंबी।</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ओपन-सोर्स सूचनाएँ</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel आपके ऑडियो को इसी डिवाइस पर बदलता है। यह कोई रिकॉर्डिंग कहीं नहीं भेजता और कोई डेटा इकट्ठा नहीं करता।</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>क्षेत्रीय नियमों के अनुसार Tavrel इस्तेमाल करने से पहले हमें पुष्टि करनी होगी कि आपने अपनी आयु सीमा शेयर की है।</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>आपकी आयु सीमा जाँची जा रही है</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ऑडियो से MP3, आपके डिवाइस पर</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>शोर में कमी</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>शोर में कमी और आवाज़ में सुधार बोलचाल के लिए बने हैं; संगीत बदला हुआ लग सकता है।</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>आवाज़ में सुधार</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel बैकग्राउंड में था, इसलिए रूपांतरण रुक गया। आपके लौटने पर यह फिर शुरू होगा।</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>जब आप दूसरे ऐप इस्तेमाल करते हैं, तब भी Tavrel रूपांतरण जारी रखता है।</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3 में बदला जा रहा है</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>अपना MP3 चुनें</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>रूपांतरण रद्द कर दिया गया।</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3 में बदलें</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>बदला जा रहा है</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>यह MP3 हटाएँ?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>केवल मोनो और स्टीरियो ऑडियो बदला जा सकता है।</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>यह रिकॉर्डिंग चार घंटे से लंबी है।</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>इस फ़ाइल में कोई ऑडियो नहीं है।</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 लिखा नहीं जा सका।</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>इस नाम की फ़ाइल पहले से मौजूद है।</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>यह फ़ाइल प्रकार समर्थित नहीं है। M4A, AAC या WAV फ़ाइल चुनें।</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>कुछ गड़बड़ हो गई। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>फ़ाइल खोली नहीं जा सकी।</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ऑडियो चलाया नहीं जा सका।</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>इस फ़ाइल का ऑडियो पढ़ा नहीं जा सका।</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>यह फ़ाइल 500 MB से बड़ी है।</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel इस डिवाइस पर अपने स्टोरेज का इस्तेमाल नहीं कर सका।</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>कुछ गड़बड़ हो गई</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>इस गुणवत्ता पर MP3 मूल फ़ाइल से बड़ा हो सकता है।</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>अनुमानित आकार</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>एक्सपोर्ट करें</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 कॉपी हो गई।</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>फ़ाइल कॉपी करें</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>कोई भी ऐप MP3 नहीं खोल सका।</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>इसके साथ खोलें…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” वहाँ पहले से मौजूद है। क्या इसे इस कॉपी से बदलें?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>कॉपी सेव करें…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>कॉपी सेव नहीं हो सकी।</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>कॉपी सेव हो गई।</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>कॉपी सेव हो रही है…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>फ़ोल्डर दिखाया नहीं जा सका।</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>पता कॉपी करें</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>सुझाव भेजें</translation>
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
ऐप: %1$@
वर्शन: %2$@
सिस्टम: %3$@
भाषा: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ के लिए सुझाव</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>हमें बताएँ कि क्या ठीक चलता है और क्या नहीं।</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>मेल ऐप नहीं है? इसके बजाय इस पते पर लिखें:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>आपका संदेश सिर्फ़ हम तक पहुँचता है। रिकॉर्डिंग तभी जोड़ें जब आप चाहें।</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>सुझाव</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>मूल</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>शोररहित</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>क्लिकरहित</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>आवाज़</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>ऊपर का फ़ोल्डर</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>रूपांतरण पूरा होने तक Tavrel खुला रखें।</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>सभी देखें</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>सभी MP3 देखें</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>अभी कोई MP3 नहीं</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>आपकी बदली गई फ़ाइलें यहाँ दिखेंगी।</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 हटाने के लिए उस पर राइट-क्लिक करें या बगल के ट्रैश आइकन पर क्लिक करें।</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>हाल के MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>हर जगह चलता है</translation>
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
        <translation>कोई रिकॉर्डिंग चुनें और कुछ ही सेकंड में साफ़ MP3 पाएँ।</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>रिकॉर्डिंग को MP3 में बदलें</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ऑडियो चुनें</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>शेयर की गई फ़ाइलें इसी डिवाइस पर रहती हैं।</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>दूसरे ऐप से ऑडियो लाएँ</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ऑडियो तैयार हो रहा है…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>रिकॉर्डर और फ़ाइल मैनेजर Tavrel को ऑडियो भेज सकते हैं।</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>रिकॉर्डिंग ढूँढें</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>वह फ़ोल्डर या ऐप खोलें जिसमें ऑडियो फ़ाइल है।</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“Open With” चुनें</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>फ़ाइल पर राइट-क्लिक करें और “Open With” (KDE) या “Open With…” (GNOME फ़ाइल) चुनें।</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” या “Send to Tavrel” चुनें</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” फ़ाइल को तुरंत ऐप में खोलता है। “Send to Tavrel” एक कॉपी रखता है, और अगली बार जब आप Tavrel खोलते हैं या उस पर लौटते हैं, तब Tavrel वह कॉपी इंपोर्ट करता है।</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>दूसरे ऐप से इंपोर्ट करना</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ऑडियो हटाया नहीं जा सका। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>आपके विकल्प</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>कौन-सी फ़ाइलें बदलनी, रखनी, शेयर करनी या हटानी हैं, यह आप तय करते हैं।</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>संपर्क</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>निजता के बारे में सवाल? हमें लिखें।</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel का सारा ऑडियो हटाएँ</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>इससे Tavrel द्वारा इस डिवाइस पर रखी गई सभी इंपोर्ट की गई फ़ाइलें और सभी MP3 हट जाएँगे।</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel का सारा ऑडियो हटाएँ?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel का सारा ऑडियो हटा दिया गया।</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>लाइसेंस अनुबंध</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>पूरी निजता नीति</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>आपकी रिकॉर्डिंग केवल इसी डिवाइस पर प्रोसेस और सेव होती हैं।</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>इस वर्शन में संपर्क जानकारी उपलब्ध नहीं है।</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>निजता</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>संग्रहण अवधि</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>फ़ाइलें तब तक रहती हैं जब तक आप उन्हें हटा न दें या ऐप न हटा दें।</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>निजता और सहायता</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>सुनें</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>मूल सुनें</translation>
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
        <translation>नतीजा</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>प्लेबैक की स्थिति</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>प्लेबैक की गति</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>सब कुछ आपके डिवाइस पर ही रहता है।</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>कॉम्पैक्ट</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>बोलचाल के लिए छोटी फ़ाइलें।</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>संगीत के लिए साफ़, बारीकियों भरी ध्वनि।</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>अधिकतम</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>MP3 की सबसे ऊँची गुणवत्ता।</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>ज़्यादा से ज़्यादा अनुकूलता के लिए स्थिर बिट रेट।</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>सुझाया गया</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>मानक</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>ज़्यादातर रिकॉर्डिंग के लिए अच्छा संतुलन।</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>गुणवत्ता</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 का नाम बदला नहीं जा सका।</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 एक्सटेंशन बना रहता है।</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>क्लिक ठीक करें</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>अब “%@” चालू किया जा सकता है।</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>सुरक्षित रूप से ठीक करने के लिए बहुत ज़्यादा क्लिक हैं।</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld क्लिक मिला</numerusform>
            <numerusform>%lld क्लिक मिले</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>छोटे क्लिक और पॉप ढूँढें और ठीक करने से पहले उन्हें सुनें।</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>अगला क्लिक</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>कोई क्लिक नहीं मिला।</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>मूल</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>चल रहा है: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>क्लिक %1$lld, %2$@ सेकंड पर</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>मरम्मत चालू करने के लिए ठीक किया गया क्लिक सुनें।</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>ठीक किया गया</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>क्लिक ढूँढें</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>रुका: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>क्लिक मरम्मत</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>बदलाव करें</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>दूसरी फ़ाइल बदलें</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>आपकी मूल फ़ाइल में कोई बदलाव नहीं हुआ।</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>आपका MP3 तैयार है</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>जाँचा गया</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel को रेटिंग दें</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>कुछ सिस्टम टेक्स्ट आपके डिवाइस की भाषा में दिखते हैं।</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel की भाषा चुनें।</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>सिस्टम की भाषा</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>चरण 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>आधी रात</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>गर्म रंगों के साथ गहरा।</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>स्टूडियो</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>हल्का और शांत।</translation>
    </message>
</context>
</TS>
