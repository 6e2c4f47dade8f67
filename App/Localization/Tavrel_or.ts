<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="or_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ଫାଇଲ ଏକ କିମ୍ବା ଦୁଇ ଚ୍ୟାନେଲର M4A, AAC କିମ୍ବା WAV ହୋଇପାରେ, ସର୍ବାଧିକ 500 MB ଏବଂ ଚାରି ଘଣ୍ଟା ଲମ୍ବା।</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ଓପନ-ସୋର୍ସ ବିଜ୍ଞପ୍ତି</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel ଆପଣଙ୍କ ଅଡିଓକୁ ଏହି ଡିଭାଇସରେ ହିଁ ରୂପାନ୍ତର କରେ। ଏହା କୌଣସି ରେକର୍ଡିଂ କେଉଁଠିକି ପଠାଏ ନାହିଁ ଏବଂ କୌଣସି ଡାଟା ସଂଗ୍ରହ କରେ ନାହିଁ।</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>ବିଷୟରେ</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>ଆଞ୍ଚଳିକ ନିୟମ ଅନୁସାରେ Tavrel ବ୍ୟବହାର ପୂର୍ବରୁ ଆପଣ ବୟସ ସୀମା ସେୟାର କରିଛନ୍ତି ବୋଲି ଆମକୁ ନିଶ୍ଚିତ କରିବାକୁ ପଡ଼ିବ।</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>ଆପଣଙ୍କ ବୟସ ସୀମା ଯାଞ୍ଚ କରାଯାଉଛି</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ଅଡିଓରୁ MP3, ଆପଣଙ୍କ ଡିଭାଇସରେ</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>କୋଳାହଳ ହ୍ରାସ</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>କୋଳାହଳ ହ୍ରାସ ଓ ସ୍ୱର ଉନ୍ନତି କଥାବାର୍ତ୍ତା ପାଇଁ ତିଆରି; ସଙ୍ଗୀତ ବଦଳିଲା ଭଳି ଶୁଣାଯାଇପାରେ।</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>ସ୍ୱର ଉନ୍ନତି</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel ପୃଷ୍ଠଭୂମିରେ ଥିବାରୁ ରୂପାନ୍ତର ବିରତ ହେଲା। ଆପଣ ଫେରିଲେ ଏହା ପୁଣି ଚାଲିବ।</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>ଆପଣ ଅନ୍ୟ ଆପ୍ ବ୍ୟବହାର କରୁଥିବା ବେଳେ ମଧ୍ୟ Tavrel ରୂପାନ୍ତର ଜାରି ରଖେ।</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3କୁ ରୂପାନ୍ତର ହେଉଛି</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ବାତିଲ କରନ୍ତୁ</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>ଆପଣଙ୍କ MP3 ବାଛନ୍ତୁ</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>ରୂପାନ୍ତର ବାତିଲ କରାଗଲା।</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3କୁ ରୂପାନ୍ତର କରନ୍ତୁ</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>ରୂପାନ୍ତର ହେଉଛି</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>ଏହି MP3 ଡିଲିଟ କରିବେ?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>ହୋଇଗଲା</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>କେବଳ ମୋନୋ ଓ ଷ୍ଟେରିଓ ଅଡିଓ ରୂପାନ୍ତର କରାଯାଇପାରେ।</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>ଏହି ରେକର୍ଡିଂ ଚାରି ଘଣ୍ଟାରୁ ଅଧିକ ଲମ୍ବା।</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>ଏହି ଫାଇଲରେ କୌଣସି ଅଡିଓ ନାହିଁ।</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 ଲେଖାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>ଏହି ନାମରେ ଗୋଟିଏ ଫାଇଲ ପୂର୍ବରୁ ଅଛି।</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>ଏହି ଫାଇଲ ପ୍ରକାର ସମର୍ଥିତ ନୁହେଁ। ଗୋଟିଏ M4A, AAC କିମ୍ବା WAV ଫାଇଲ ବାଛନ୍ତୁ।</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>କିଛି ଭୁଲ ହୋଇଗଲା। ଦୟାକରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ଫାଇଲ ଖୋଲାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ଅଡିଓ ଚଲାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>ଏହି ଫାଇଲର ଅଡିଓ ପଢ଼ାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>ଏହି ଫାଇଲ 500 MBରୁ ବଡ଼।</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ଏହି ଡିଭାଇସରେ ନିଜର ଷ୍ଟୋରେଜ ବ୍ୟବହାର କରିପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>କିଛି ଭୁଲ ହୋଇଗଲା</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>ଏହି ଗୁଣବତ୍ତାରେ MP3 ମୂଳ ଫାଇଲଠାରୁ ବଡ଼ ହୋଇପାରେ।</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>ଆନୁମାନିକ ଆକାର</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>ଏକ୍ସପୋର୍ଟ କରନ୍ତୁ</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 କପି ହେଲା।</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ଫାଇଲ କପି କରନ୍ତୁ</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>କୌଣସି ଆପ୍ MP3 ଖୋଲିପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>ଏହା ସହିତ ଖୋଲନ୍ତୁ…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>ବଦଳାନ୍ତୁ</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ସେଠାରେ ପୂର୍ବରୁ ଅଛି। ଏହାକୁ ଏହି କପି ସହିତ ବଦଳାଇବେ?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>ଗୋଟିଏ କପି ସେଭ୍ କରନ୍ତୁ…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>କପି ସେଭ୍ କରାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>କପି ସେଭ୍ ହେଲା।</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>କପି ସେଭ୍ ହେଉଛି…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ଫୋଲ୍ଡର ଦେଖାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>ଫୋଲ୍ଡରରେ ଦେଖାନ୍ତୁ</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>କପି ହେଲା</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>ଠିକଣା କପି କରନ୍ତୁ</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>ମତାମତ ପଠାନ୍ତୁ</translation>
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
ଆପ୍: %1$@
ସଂସ୍କରଣ: %2$@
ସିଷ୍ଟମ: %3$@
ଭାଷା: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ ବିଷୟରେ ମତାମତ</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>କ&apos;ଣ କାମ କରେ ଓ କ&apos;ଣ କରେ ନାହିଁ ଆମକୁ କୁହନ୍ତୁ।</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>ମେଲ୍ ଆପ୍ ନାହିଁ? ଏହା ବଦଳରେ ଏହି ଠିକଣାକୁ ଲେଖନ୍ତୁ:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>ଆପଣଙ୍କ ସନ୍ଦେଶ କେବଳ ଆମ ପାଖକୁ ଆସେ। ଚାହିଁଲେ ହିଁ ରେକର୍ଡିଂ ସଂଲଗ୍ନ କରନ୍ତୁ।</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>ମତାମତ</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>ମୂଳ</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>କୋଳାହଳମୁକ୍ତ</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>କ୍ଲିକମୁକ୍ତ</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>ସ୍ୱର</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>ଫୋଲ୍ଡର</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>ଖୋଲନ୍ତୁ</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>ଉପର ଫୋଲ୍ଡର</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>ରୂପାନ୍ତର ଶେଷ ନହେବା ପର୍ଯ୍ୟନ୍ତ Tavrel ଖୋଲା ରଖନ୍ତୁ।</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>ସବୁ ଦେଖନ୍ତୁ</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>ସବୁ MP3 ଦେଖନ୍ତୁ</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>ଏପର୍ଯ୍ୟନ୍ତ କୌଣସି MP3 ନାହିଁ</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>ଆପଣଙ୍କ ରୂପାନ୍ତରିତ ଫାଇଲ ଏଠାରେ ଦେଖାଯିବ।</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 କାଢ଼ିବାକୁ ତାହା ଉପରେ ରାଇଟ୍-କ୍ଲିକ କରନ୍ତୁ କିମ୍ବା ପାଖରେ ଥିବା ଟ୍ରାସରେ କ୍ଲିକ କରନ୍ତୁ।</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>ସାମ୍ପ୍ରତିକ MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>ପଛକୁ</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>ସବୁଠି ଚାଲେ</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>ଆଉଟପୁଟ୍</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>ଉତ୍ସ</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>ଗୋଟିଏ ରେକର୍ଡିଂ ବାଛନ୍ତୁ ଓ କିଛି ସେକେଣ୍ଡରେ ସଫା MP3 ପାଆନ୍ତୁ।</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>ରେକର୍ଡିଂକୁ MP3ରେ ପରିଣତ କରନ୍ତୁ</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ଅଡିଓ ବାଛନ୍ତୁ</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>ସେୟାର କରାଯାଇଥିବା ଫାଇଲ ଏହି ଡିଭାଇସରେ ହିଁ ରହେ।</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>ଅନ୍ୟ ଆପ୍‌ରୁ ଅଡିଓ ଆଣନ୍ତୁ</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ଅଡିଓ ପ୍ରସ୍ତୁତ ହେଉଛି…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>ରେକର୍ଡର ଓ ଫାଇଲ ମ୍ୟାନେଜର Tavrelକୁ ଅଡିଓ ପଠାଇପାରିବେ।</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>ରେକର୍ଡିଂ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>ଯେଉଁ ଫୋଲ୍ଡର କିମ୍ବା ଆପ୍‌ରେ ଅଡିଓ ଫାଇଲ ଅଛି ତାହା ଖୋଲନ୍ତୁ।</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“Open With” ବାଛନ୍ତୁ</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ଫାଇଲ ଉପରେ ରାଇଟ୍-କ୍ଲିକ କରି “Open With” (KDE) କିମ୍ବା “Open With…” (GNOME “ଫାଇଲଗୁଡିକ”) ବାଛନ୍ତୁ।</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” କିମ୍ବା “Send to Tavrel” ବାଛନ୍ତୁ</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” ଫାଇଲକୁ ତୁରନ୍ତ ଆପ୍‌ରେ ଖୋଲେ। “Send to Tavrel” ଗୋଟିଏ କପି ରଖେ, ଏବଂ ପରଥର ଆପଣ Tavrel ଖୋଲିଲେ କିମ୍ବା ସେଥିକୁ ଫେରିଲେ Tavrel ସେହି କପିକୁ ଇମ୍ପୋର୍ଟ କରେ।</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>ଅନ୍ୟ ଆପ୍‌ରୁ ଇମ୍ପୋର୍ଟ</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ଅଡିଓ ଡିଲିଟ ହୋଇପାରିଲା ନାହିଁ। ଦୟାକରି ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ।</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>ଆପଣଙ୍କ ପସନ୍ଦ</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>କେଉଁ ଫାଇଲ ରୂପାନ୍ତର, ସଂରକ୍ଷଣ, ସେୟାର କିମ୍ବା ଡିଲିଟ କରିବେ ତାହା ଆପଣ ସ୍ଥିର କରନ୍ତି।</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>ଯୋଗାଯୋଗ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>ଗୋପନୀୟତା ବିଷୟରେ ପ୍ରଶ୍ନ ଅଛି? ଆମକୁ ଲେଖନ୍ତୁ।</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrelର ସମସ୍ତ ଅଡିଓ ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>ଡିଲିଟ କରନ୍ତୁ</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>ଏହା Tavrel ଏହି ଡିଭାଇସରେ ରଖିଥିବା ସମସ୍ତ ଇମ୍ପୋର୍ଟ ଫାଇଲ ଓ ସମସ୍ତ MP3 କାଢ଼ିଦେବ।</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrelର ସମସ୍ତ ଅଡିଓ ଡିଲିଟ କରିବେ?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrelର ସମସ୍ତ ଅଡିଓ ଡିଲିଟ ହେଲା।</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ଇମେଲ୍</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>ଲାଇସେନ୍ସ ଚୁକ୍ତି</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>ସମ୍ପୂର୍ଣ୍ଣ ଗୋପନୀୟତା ନୀତି</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>ଆପଣଙ୍କ ରେକର୍ଡିଂ କେବଳ ଏହି ଡିଭାଇସରେ ପ୍ରକ୍ରିୟାକରଣ ଓ ସଂରକ୍ଷଣ ହୁଏ।</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>ଏହି ସଂସ୍କରଣରେ ଯୋଗାଯୋଗ ବିବରଣୀ ଉପଲବ୍ଧ ନାହିଁ।</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>ଗୋପନୀୟତା</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>ସଂରକ୍ଷଣ ଅବଧି</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>ଆପଣ ଡିଲିଟ ନକରିବା କିମ୍ବା ଆପ୍ କାଢ଼ି ନଦେବା ପର୍ଯ୍ୟନ୍ତ ଫାଇଲ ରହେ।</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>ସହାୟତା</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>ଗୋପନୀୟତା ଓ ସହାୟତା</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>ଶୁଣନ୍ତୁ</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>ମୂଳ ଶୁଣନ୍ତୁ</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>ସେଟଅପ୍</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>ରୂପାନ୍ତର</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>ଫଳାଫଳ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ଠିକ ଅଛି</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>ବିରତି</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>ପ୍ଲେବ୍ୟାକ୍ ସ୍ଥାନ</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>ପ୍ଲେବ୍ୟାକ୍ ଗତି</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>ସବୁକିଛି ଆପଣଙ୍କ ଡିଭାଇସରେ ହିଁ ରହେ।</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>କମ୍ପାକ୍ଟ</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>କଥାବାର୍ତ୍ତା ପାଇଁ ଛୋଟ ଫାଇଲ।</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>ଉଚ୍ଚ</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>ସଙ୍ଗୀତ ପାଇଁ ସ୍ପଷ୍ଟ, ସୂକ୍ଷ୍ମ ବିବରଣୀଯୁକ୍ତ ଧ୍ୱନି।</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>ସର୍ବାଧିକ</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>ସର୍ବୋଚ୍ଚ MP3 ଗୁଣବତ୍ତା।</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>ସର୍ବାଧିକ ସୁସଙ୍ଗତତା ପାଇଁ ସ୍ଥିର ବିଟ୍ ରେଟ୍।</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>ସୁପାରିଶ କରାଯାଇଛି</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>ମାନକ</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>ଅଧିକାଂଶ ରେକର୍ଡିଂ ପାଇଁ ଭଲ ସନ୍ତୁଳନ।</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>ଗୁଣବତ୍ତା</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3ର ନାମ ବଦଳାଯାଇପାରିଲା ନାହିଁ।</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 ଏକ୍ସଟେନସନ ରହିଯାଏ।</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>ନାମ</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>ସେଭ୍ କରନ୍ତୁ</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>ନାମ ବଦଳାନ୍ତୁ</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>କ୍ଲିକ ମରାମତି କରନ୍ତୁ</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>ଏବେ “%@” ଚାଲୁ କରିହେବ।</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>ସୁରକ୍ଷିତ ଭାବେ ମରାମତି ପାଇଁ କ୍ଲିକ ବହୁତ ଅଧିକ।</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lldଟି କ୍ଲିକ ମିଳିଲା</numerusform>
            <numerusform>%lldଟି କ୍ଲିକ ମିଳିଲା</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ଛୋଟ କ୍ଲିକ ଓ ପପ୍ ଖୋଜନ୍ତୁ ଏବଂ ମରାମତି ପୂର୍ବରୁ ସେଗୁଡ଼ିକ ଶୁଣନ୍ତୁ।</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>ପରବର୍ତ୍ତୀ କ୍ଲିକ</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>କୌଣସି କ୍ଲିକ ମିଳିଲା ନାହିଁ।</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>ମୂଳ</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>ଚାଲୁଛି: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>କ୍ଲିକ %1$lld, %2$@ ସେକେଣ୍ଡରେ</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>ମରାମତି ଚାଲୁ କରିବାକୁ ମରାମତି ହୋଇଥିବା କ୍ଲିକ ଶୁଣନ୍ତୁ।</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>ମରାମତି ହୋଇଛି</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>କ୍ଲିକ ଖୋଜନ୍ତୁ</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>ବନ୍ଦ: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>କ୍ଲିକ ମରାମତି</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>ସଜାଡ଼ନ୍ତୁ</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>ଆଉ ଗୋଟିଏ ରୂପାନ୍ତର କରନ୍ତୁ</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>ଆପଣଙ୍କ ମୂଳ ଫାଇଲ ଅପରିବର୍ତ୍ତିତ ଅଛି।</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>ଆପଣଙ୍କ MP3 ପ୍ରସ୍ତୁତ</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>ଯାଞ୍ଚ ହୋଇଛି</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ପୁଣି ଚେଷ୍ଟା କରନ୍ତୁ</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrelକୁ ରେଟିଂ ଦିଅନ୍ତୁ</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>ଦେଖାଣ</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>ଭାଷା</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>କିଛି ସିଷ୍ଟମ ଲେଖା ଆପଣଙ୍କ ଡିଭାଇସର ଭାଷା ଅନୁସରଣ କରେ।</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrelର ଭାଷା ବାଛନ୍ତୁ।</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>ସିଷ୍ଟମ ଭାଷା</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>ସେଟିଂସ</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>ପଦକ୍ଷେପ 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>ମଧ୍ୟରାତ୍ରି</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>ଉଷ୍ମ ରଙ୍ଗ ସହ ଗାଢ଼।</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>ଷ୍ଟୁଡିଓ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>ହାଲୁକା ଓ ଶାନ୍ତ।</translation>
    </message>
</context>
</TS>
