<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ఫైళ్లు ఒకటి లేదా రెండు ఛానెళ్ల M4A, AAC లేదా WAV కావచ్చు; గరిష్ఠంగా 500 MB, నాలుగు గంటల నిడివి.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ఓపెన్ సోర్స్ నోటీసులు</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel మీ ఆడియోను ఈ పరికరంలోనే మారుస్తుంది. ఇది ఏ రికార్డింగ్‌నూ ఎక్కడికీ పంపదు, ఏ డేటానూ సేకరించదు.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>పరిచయం</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>ప్రాంతీయ నియమాల ప్రకారం, మీరు Tavrel ఉపయోగించే ముందు వయో పరిధిని షేర్ చేశారని మేము నిర్ధారించాలి.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>మీ వయో పరిధిని తనిఖీ చేస్తోంది</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ఆడియో నుండి MP3, మీ పరికరంలోనే</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>నాయిస్ తగ్గింపు</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>నాయిస్ తగ్గింపు, స్వర మెరుగుదల మాటల కోసం రూపొందించబడ్డాయి; సంగీతం మారినట్టు వినిపించవచ్చు.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>స్వర మెరుగుదల</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel బ్యాక్‌గ్రౌండ్‌లో ఉన్నప్పుడు మార్పిడి పాజ్ అయింది. మీరు తిరిగి వచ్చినప్పుడు కొనసాగుతుంది.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>మీరు ఇతర యాప్‌లు ఉపయోగిస్తున్నప్పుడు కూడా Tavrel మారుస్తూనే ఉంటుంది.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3కి మారుస్తోంది</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>మీ MP3ని ఎంచుకోండి</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>మార్పిడి రద్దు చేయబడింది.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3కి మార్చు</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>మారుస్తోంది</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>ఈ MP3ని తొలగించాలా?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>పూర్తయింది</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>మోనో, స్టీరియో ఆడియోను మాత్రమే మార్చగలం.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>ఈ రికార్డింగ్ నాలుగు గంటల కంటే ఎక్కువ నిడివి ఉంది.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>ఈ ఫైల్‌లో ఆడియో లేదు.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3ని రాయలేకపోయింది.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>ఈ పేరుతో ఫైల్ ఇప్పటికే ఉంది.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>ఈ ఫైల్ రకానికి మద్దతు లేదు. M4A, AAC లేదా WAV ఫైల్‌ను ఎంచుకోండి.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>ఏదో తప్పు జరిగింది. దయచేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ఫైల్‌ను తెరవలేకపోయింది.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ఆడియోను ప్లే చేయలేకపోయింది.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>ఈ ఫైల్‌లోని ఆడియోను చదవలేకపోయింది.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>ఈ ఫైల్ 500 MB కంటే పెద్దది.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ఈ పరికరంలో తన స్టోరేజ్‌ను ఉపయోగించలేకపోయింది.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>ఏదో తప్పు జరిగింది</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>ఈ నాణ్యతలో MP3 అసలు ఫైల్ కంటే పెద్దదిగా ఉండవచ్చు.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>అంచనా పరిమాణం</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>ఎగుమతి చేయి</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 కాపీ అయింది.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ఫైల్‌ను కాపీ చేయి</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>ఏ యాప్ కూడా MP3ని తెరవలేకపోయింది.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>దీనితో తెరువు…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>భర్తీ చేయి</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ఇప్పటికే అక్కడ ఉంది. దాన్ని ఈ కాపీతో భర్తీ చేయాలా?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>సేవ్ చేయి</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>కాపీని సేవ్ చేయి…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>కాపీని సేవ్ చేయలేకపోయింది.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>కాపీ సేవ్ అయింది.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>కాపీని సేవ్ చేస్తోంది…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ఫోల్డర్‌ను చూపలేకపోయింది.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>ఫోల్డర్‌లో చూపించు</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>కాపీ అయింది</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>చిరునామా కాపీ చేయి</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>అభిప్రాయం పంపు</translation>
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
యాప్: %1$@
వెర్షన్: %2$@
సిస్టమ్: %3$@
భాష: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ గురించి అభిప్రాయం</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>ఏది పని చేస్తోందో, ఏది చేయడం లేదో మాకు చెప్పండి.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>మెయిల్ యాప్ లేదా? బదులుగా ఈ చిరునామాకు రాయండి:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>మీ సందేశం మాకు మాత్రమే చేరుతుంది. మీరు కోరుకుంటేనే రికార్డింగ్ జోడించండి.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>అభిప్రాయం</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>అసలు</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>నాయిస్రహితం</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>క్లిక్రహితం</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>స్వరం</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>ఫోల్డర్</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>తెరువు</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>పై ఫోల్డర్</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>మార్పిడి పూర్తయ్యే వరకు Tavrelను తెరిచే ఉంచండి.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>అన్నీ చూడు</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>అన్ని MP3లను చూడు</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>ఇంకా MP3లు లేవు</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>మీరు మార్చిన ఫైళ్లు ఇక్కడ కనిపిస్తాయి.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3ని తీసివేయడానికి దానిపై రైట్-క్లిక్ చేయండి లేదా పక్కనున్న ట్రాష్‌పై క్లిక్ చేయండి.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>ఇటీవలి MP3లు</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>ఎక్కడైనా ప్లే అవుతుంది</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>అవుట్‌పుట్</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>మూలం</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>ఒక రికార్డింగ్‌ను ఎంచుకుని, కొన్ని సెకన్లలో స్పష్టమైన MP3 పొందండి.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>రికార్డింగ్‌ను MP3గా మార్చండి</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ఆడియో ఎంచుకో</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>షేర్ చేసిన ఫైళ్లు ఈ పరికరంలోనే ఉంటాయి.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>ఇతర యాప్‌ల నుండి ఆడియో తీసుకురండి</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ఆడియోను సిద్ధం చేస్తోంది…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>రికార్డర్‌లు, ఫైల్ మేనేజర్‌లు Tavrelకి ఆడియో పంపగలవు.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>రికార్డింగ్‌ను కనుగొనండి</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>ఆడియో ఫైల్ ఉన్న ఫోల్డర్ లేదా యాప్‌ను తెరవండి.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“Open With” ఎంచుకోండి</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ఫైల్‌పై రైట్-క్లిక్ చేసి “Open With” (KDE) లేదా “Open With…” (GNOME “దస్త్రాలు”) ఎంచుకోండి.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” లేదా “Send to Tavrel” ఎంచుకోండి</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” ఫైల్‌ను వెంటనే యాప్‌లో తెరుస్తుంది. “Send to Tavrel” ఒక కాపీని ఉంచుతుంది; మీరు తదుపరిసారి Tavrelను తెరిచినప్పుడు లేదా దానికి తిరిగి వచ్చినప్పుడు Tavrel ఆ కాపీని దిగుమతి చేస్తుంది.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>ఇతర యాప్‌ల నుండి దిగుమతి</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ఆడియోను తొలగించలేకపోయింది. దయచేసి మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>మీ ఎంపికలు</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>ఏ ఫైళ్లను మార్చాలో, ఉంచాలో, షేర్ చేయాలో లేదా తొలగించాలో మీరే నిర్ణయిస్తారు.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>సంప్రదింపు</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>గోప్యత గురించి ప్రశ్నలున్నాయా? మాకు రాయండి.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrelలోని ఆడియో అంతా తొలగించు</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>ఇది Tavrel ఈ పరికరంలో ఉంచిన దిగుమతి చేసిన అన్ని ఫైళ్లనూ, అన్ని MP3లనూ తీసివేస్తుంది.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrelలోని ఆడియో అంతా తొలగించాలా?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrelలోని ఆడియో అంతా తొలగించబడింది.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ఈమెయిల్</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>లైసెన్స్ ఒప్పందం</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>పూర్తి గోప్యతా విధానం</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>మీ రికార్డింగ్‌లు ఈ పరికరంలో మాత్రమే ప్రాసెస్ చేయబడి, నిల్వ చేయబడతాయి.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>ఈ వెర్షన్‌లో సంప్రదింపు వివరాలు అందుబాటులో లేవు.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>గోప్యత</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>నిల్వ వ్యవధి</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>మీరు తొలగించే వరకు లేదా యాప్‌ను తీసివేసే వరకు ఫైళ్లు ఉంటాయి.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>సహాయం</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>గోప్యత, సహాయం</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>విను</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>అసలును విను</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>సెటప్</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>మార్పిడి</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>ఫలితం</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>పాజ్ చేయి</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>ప్లేబ్యాక్ స్థానం</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>ప్లేబ్యాక్ వేగం</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>అంతా మీ పరికరంలోనే ఉంటుంది.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>కాంపాక్ట్</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>మాటల కోసం చిన్న ఫైళ్లు.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>అధికం</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>సంగీతం కోసం స్పష్టమైన, సూక్ష్మ వివరాలతో కూడిన ధ్వని.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>గరిష్ఠం</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>అత్యధిక MP3 నాణ్యత.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>విస్తృత అనుకూలత కోసం స్థిర బిట్ రేట్.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>సిఫార్సు చేయబడింది</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>ప్రామాణికం</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>చాలా రికార్డింగ్‌లకు మంచి సమతుల్యత.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>నాణ్యత</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 పేరు మార్చలేకపోయింది.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 ఎక్స్‌టెన్షన్ అలాగే ఉంటుంది.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>సేవ్ చేయి</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>పేరు మార్చు</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>క్లిక్‌లను సరిచేయి</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>ఇప్పుడు “%@” ఆన్ చేయవచ్చు.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>సురక్షితంగా సరిచేయడానికి క్లిక్‌లు మరీ ఎక్కువగా ఉన్నాయి.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld క్లిక్ కనుగొనబడింది</numerusform>
            <numerusform>%lld క్లిక్‌లు కనుగొనబడ్డాయి</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>చిన్న క్లిక్‌లు, పాప్‌లను కనుగొని, సరిచేసే ముందు వాటిని వినండి.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>తదుపరి క్లిక్</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>క్లిక్‌లు ఏవీ కనుగొనబడలేదు.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>అసలు</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>ప్లే అవుతోంది: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>క్లిక్ %1$lld, %2$@ సెకన్ల వద్ద</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>సరిచేయడాన్ని ఆన్ చేయడానికి సరిచేసిన క్లిక్‌ను వినండి.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>సరిచేయబడింది</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>క్లిక్‌లను కనుగొను</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>ఆపబడింది: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>క్లిక్ సరిచేయడం</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>సర్దుబాటు చేయి</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>మరొకటి మార్చు</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>మీ అసలు ఫైల్ మారలేదు.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>మీ MP3 సిద్ధంగా ఉంది</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>ధృవీకరించబడింది</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>మళ్లీ ప్రయత్నించు</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrelకి రేటింగ్ ఇవ్వు</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>రూపం</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>కొన్ని సిస్టమ్ పాఠ్యాలు మీ పరికర భాషను అనుసరిస్తాయి.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel భాషను ఎంచుకోండి.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>సిస్టమ్ భాష</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>సెట్టింగ్‌లు</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>దశ 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>అర్ధరాత్రి</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>వెచ్చని రంగులతో ముదురు.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>స్టూడియో</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>లేతగా, ప్రశాంతంగా.</translation>
    </message>
</context>
</TS>
