<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml_IN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ഫയലുകൾ ഒന്നോ രണ്ടോ ചാനലുള്ള M4A, AAC അല്ലെങ്കിൽ WAV ആകാം; പരമാവധി 500 MB, നാല് മണിക്കൂർ ദൈർഘ്യം.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ഓപ്പൺ സോഴ്‌സ് അറിയിപ്പുകൾ</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel നിങ്ങളുടെ ഓഡിയോ ഈ ഉപകരണത്തിൽത്തന്നെ മാറ്റുന്നു. ഇത് റെക്കോർഡിംഗുകൾ എവിടേക്കും അയയ്ക്കുന്നില്ല, ഡാറ്റയൊന്നും ശേഖരിക്കുന്നില്ല.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>വിവരം</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>പ്രാദേശിക നിയമങ്ങൾ പ്രകാരം, Tavrel ഉപയോഗിക്കുന്നതിന് മുമ്പ് നിങ്ങൾ ഒരു പ്രായപരിധി പങ്കിട്ടിട്ടുണ്ടെന്ന് ഞങ്ങൾ ഉറപ്പാക്കണം.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>നിങ്ങളുടെ പ്രായപരിധി പരിശോധിക്കുന്നു</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>ഓഡിയോയിൽ നിന്ന് MP3, നിങ്ങളുടെ ഉപകരണത്തിൽ</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>ശബ്ദശല്യം കുറയ്ക്കൽ</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>ശബ്ദശല്യം കുറയ്ക്കലും വോയ്‌സ് മെച്ചപ്പെടുത്തലും സംസാരത്തിനായി രൂപകൽപ്പന ചെയ്തതാണ്; സംഗീതം മാറിയതായി തോന്നാം.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>വോയ്‌സ് മെച്ചപ്പെടുത്തൽ</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel പശ്ചാത്തലത്തിലായിരുന്നപ്പോൾ പരിവർത്തനം താൽക്കാലികമായി നിർത്തി. നിങ്ങൾ മടങ്ങിവരുമ്പോൾ തുടരും.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>നിങ്ങൾ മറ്റ് ആപ്പുകൾ ഉപയോഗിക്കുമ്പോഴും Tavrel പരിവർത്തനം തുടരുന്നു.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3-ലേക്ക് മാറ്റുന്നു</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>നിങ്ങളുടെ MP3 തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>പരിവർത്തനം റദ്ദാക്കി.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3-ലേക്ക് മാറ്റുക</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>മാറ്റുന്നു</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>ഈ MP3 ഇല്ലാതാക്കണോ?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>പൂർത്തിയായി</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>മോണോ, സ്റ്റീരിയോ ഓഡിയോ മാത്രമേ മാറ്റാനാകൂ.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>ഈ റെക്കോർഡിംഗ് നാല് മണിക്കൂറിലധികം ദൈർഘ്യമുള്ളതാണ്.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>ഈ ഫയലിൽ ഓഡിയോ ഇല്ല.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 എഴുതാനായില്ല.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>ഈ പേരിൽ ഒരു ഫയൽ ഇതിനകം ഉണ്ട്.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>ഈ ഫയൽ തരം പിന്തുണയ്ക്കുന്നില്ല. ഒരു M4A, AAC അല്ലെങ്കിൽ WAV ഫയൽ തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>എന്തോ കുഴപ്പം സംഭവിച്ചു. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ഫയൽ തുറക്കാനായില്ല.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ഓഡിയോ പ്ലേ ചെയ്യാനായില്ല.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>ഈ ഫയലിലെ ഓഡിയോ വായിക്കാനായില്ല.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>ഈ ഫയൽ 500 MB-യിലും വലുതാണ്.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>ഈ ഉപകരണത്തിലെ സ്റ്റോറേജ് ഉപയോഗിക്കാൻ Tavrel-ന് കഴിഞ്ഞില്ല.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>എന്തോ കുഴപ്പം സംഭവിച്ചു</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>ഈ നിലവാരത്തിൽ MP3 യഥാർത്ഥ ഫയലിനെക്കാൾ വലുതായേക്കാം.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>കണക്കാക്കിയ വലുപ്പം</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>എക്‌സ്‌പോർട്ട് ചെയ്യുക</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 പകർത്തി.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ഫയൽ പകർത്തുക</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>ഒരു ആപ്പിനും MP3 തുറക്കാനായില്ല.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>ഉപയോഗിച്ച് തുറക്കുക…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>മാറ്റിസ്ഥാപിക്കുക</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” ഇതിനകം അവിടെയുണ്ട്. ഈ പകർപ്പ് ഉപയോഗിച്ച് അത് മാറ്റിസ്ഥാപിക്കണോ?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>സംരക്ഷിക്കുക</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>ഒരു പകർപ്പ് സംരക്ഷിക്കുക…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>പകർപ്പ് സംരക്ഷിക്കാനായില്ല.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>പകർപ്പ് സംരക്ഷിച്ചു.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>പകർപ്പ് സംരക്ഷിക്കുന്നു…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ഫോൾഡർ കാണിക്കാനായില്ല.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>ഫോൾഡറിൽ കാണിക്കുക</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>പകർത്തി</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>വിലാസം പകർത്തുക</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>ഫീഡ്‌ബാക്ക് അയയ്ക്കുക</translation>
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
ആപ്പ്: %1$@
പതിപ്പ്: %2$@
സിസ്റ്റം: %3$@
ഭാഷ: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ സംബന്ധിച്ച ഫീഡ്‌ബാക്ക്</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>എന്ത് പ്രവർത്തിക്കുന്നു, എന്ത് പ്രവർത്തിക്കുന്നില്ല എന്ന് ഞങ്ങളോട് പറയൂ.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>മെയിൽ ആപ്പ് ഇല്ലേ? പകരം ഈ വിലാസത്തിലേക്ക് എഴുതുക:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>നിങ്ങളുടെ സന്ദേശം ഞങ്ങൾക്ക് മാത്രമേ ലഭിക്കൂ. വേണമെങ്കിൽ മാത്രം റെക്കോർഡിംഗ് അറ്റാച്ച് ചെയ്യുക.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>ഫീഡ്‌ബാക്ക്</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>യഥാർത്ഥം</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ശബ്ദശല്യരഹിതം</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ക്ലിക്ക്രഹിതം</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>വോയ്സ്</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>ഫോൾഡർ</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>തുറക്കുക</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>മുകളിലെ ഫോൾഡർ</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>പരിവർത്തനം പൂർത്തിയാകുന്നതുവരെ Tavrel തുറന്നുവയ്ക്കുക.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>എല്ലാം കാണുക</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>എല്ലാ MP3-കളും കാണുക</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>ഇതുവരെ MP3-കൾ ഇല്ല</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>നിങ്ങൾ മാറ്റിയ ഫയലുകൾ ഇവിടെ ദൃശ്യമാകും.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3 നീക്കം ചെയ്യാൻ അതിൽ റൈറ്റ് ക്ലിക്ക് ചെയ്യുക അല്ലെങ്കിൽ അരികിലെ ട്രാഷിൽ ക്ലിക്ക് ചെയ്യുക.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>സമീപകാല MP3-കൾ</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>പിന്നോട്ട്</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>എവിടെയും പ്ലേ ചെയ്യും</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>ഔട്ട്‌പുട്ട്</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>ഉറവിടം</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>ഒരു റെക്കോർഡിംഗ് തിരഞ്ഞെടുക്കൂ, നിമിഷങ്ങൾക്കുള്ളിൽ വൃത്തിയുള്ള MP3 നേടൂ.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>റെക്കോർഡിംഗിനെ MP3 ആക്കുക</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>ഓഡിയോ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>പങ്കിട്ട ഫയലുകൾ ഈ ഉപകരണത്തിൽത്തന്നെ നിലനിൽക്കും.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>മറ്റ് ആപ്പുകളിൽ നിന്ന് ഓഡിയോ കൊണ്ടുവരിക</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>ഓഡിയോ തയ്യാറാക്കുന്നു…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>റെക്കോർഡറുകൾക്കും ഫയൽ മാനേജറുകൾക്കും Tavrel-ലേക്ക് ഓഡിയോ അയയ്ക്കാനാകും.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>റെക്കോർഡിംഗ് കണ്ടെത്തുക</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>ഓഡിയോ ഫയലുള്ള ഫോൾഡറോ ആപ്പോ തുറക്കുക.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“Open With” തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ഫയലിൽ റൈറ്റ് ക്ലിക്ക് ചെയ്ത് “Open With” (KDE) അല്ലെങ്കിൽ “Open With…” (GNOME ഫയലുകൾ) തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” അല്ലെങ്കിൽ “Send to Tavrel” തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” ഫയൽ ഉടൻതന്നെ ആപ്പിൽ തുറക്കുന്നു. “Send to Tavrel” ഒരു പകർപ്പ് സൂക്ഷിക്കുന്നു; അടുത്ത തവണ നിങ്ങൾ Tavrel തുറക്കുമ്പോഴോ അതിലേക്ക് മടങ്ങുമ്പോഴോ Tavrel ആ പകർപ്പ് ഇമ്പോർട്ട് ചെയ്യുന്നു.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>മറ്റ് ആപ്പുകളിൽ നിന്ന് ഇമ്പോർട്ട്</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ഓഡിയോ ഇല്ലാതാക്കാനായില്ല. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>നിങ്ങളുടെ തിരഞ്ഞെടുപ്പുകൾ</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>ഏതൊക്കെ ഫയലുകൾ മാറ്റണം, സൂക്ഷിക്കണം, പങ്കിടണം, ഇല്ലാതാക്കണം എന്ന് നിങ്ങൾ തീരുമാനിക്കുന്നു.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>ബന്ധപ്പെടുക</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>സ്വകാര്യതയെക്കുറിച്ച് ചോദ്യങ്ങളുണ്ടോ? ഞങ്ങൾക്ക് എഴുതുക.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel-ലെ എല്ലാ ഓഡിയോയും ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Tavrel ഈ ഉപകരണത്തിൽ സൂക്ഷിക്കുന്ന ഇമ്പോർട്ട് ചെയ്ത എല്ലാ ഫയലുകളും എല്ലാ MP3-കളും ഇത് നീക്കം ചെയ്യും.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel-ലെ എല്ലാ ഓഡിയോയും ഇല്ലാതാക്കണോ?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel-ലെ എല്ലാ ഓഡിയോയും ഇല്ലാതാക്കി.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ഇമെയിൽ</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>ലൈസൻസ് കരാർ</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>പൂർണ്ണ സ്വകാര്യതാ നയം</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>നിങ്ങളുടെ റെക്കോർഡിംഗുകൾ ഈ ഉപകരണത്തിൽ മാത്രമേ പ്രോസസ് ചെയ്യുകയും സംഭരിക്കുകയും ചെയ്യുന്നുള്ളൂ.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>ഈ പതിപ്പിൽ ബന്ധപ്പെടാനുള്ള വിവരങ്ങൾ ലഭ്യമല്ല.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>സ്വകാര്യത</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>സൂക്ഷിക്കൽ</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>നിങ്ങൾ ഇല്ലാതാക്കുകയോ ആപ്പ് നീക്കം ചെയ്യുകയോ ചെയ്യുന്നതുവരെ ഫയലുകൾ നിലനിൽക്കും.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>പിന്തുണ</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>സ്വകാര്യതയും പിന്തുണയും</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>കേൾക്കുക</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>യഥാർത്ഥം കേൾക്കുക</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>സജ്ജീകരണം</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>പരിവർത്തനം</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>ഫലം</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>താൽക്കാലികമായി നിർത്തുക</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>പ്ലേബാക്ക് സ്ഥാനം</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>പ്ലേബാക്ക് വേഗം</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>എല്ലാം നിങ്ങളുടെ ഉപകരണത്തിൽത്തന്നെ നിലനിൽക്കും.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>ചെറുത്</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>സംസാരത്തിനുള്ള ചെറിയ ഫയലുകൾ.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>ഉയർന്നത്</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>സംഗീതത്തിന് വ്യക്തവും സൂക്ഷ്മവുമായ ശബ്ദം.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>പരമാവധി</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>ഏറ്റവും ഉയർന്ന MP3 നിലവാരം.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>ഏറ്റവും വിശാലമായ അനുയോജ്യതയ്ക്കായി സ്ഥിര ബിറ്റ് റേറ്റ്.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>ശുപാർശ ചെയ്യുന്നു</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>സാധാരണം</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>മിക്ക റെക്കോർഡിംഗുകൾക്കും നല്ല സന്തുലനം.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>നിലവാരം</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3-യുടെ പേര് മാറ്റാനായില്ല.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 എക്സ്റ്റൻഷൻ നിലനിർത്തും.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>സംരക്ഷിക്കുക</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>പേര് മാറ്റുക</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>ക്ലിക്കുകൾ ശരിയാക്കുക</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>ഇനി “%@” ഓണാക്കാം.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>സുരക്ഷിതമായി ശരിയാക്കാൻ ക്ലിക്കുകൾ വളരെയധികമാണ്.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld ക്ലിക്ക് കണ്ടെത്തി</numerusform>
            <numerusform>%lld ക്ലിക്കുകൾ കണ്ടെത്തി</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ചെറിയ ക്ലിക്കുകളും പോപ്പുകളും കണ്ടെത്തി, ശരിയാക്കുന്നതിന് മുമ്പ് അവ കേൾക്കുക.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>അടുത്ത ക്ലിക്ക്</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>ക്ലിക്കുകളൊന്നും കണ്ടെത്തിയില്ല.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>യഥാർത്ഥം</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>പ്ലേ ചെയ്യുന്നു: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>ക്ലിക്ക് %1$lld, %2$@ സെക്കൻഡിൽ</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>ശരിയാക്കൽ ഓണാക്കാൻ ശരിയാക്കിയ ഒരു ക്ലിക്ക് കേൾക്കുക.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>ശരിയാക്കിയത്</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>ക്ലിക്കുകൾ കണ്ടെത്തുക</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>നിർത്തി: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>ക്ലിക്ക് ശരിയാക്കൽ</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>ക്രമീകരിക്കുക</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>മറ്റൊന്ന് പരിവർത്തനം ചെയ്യുക</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>നിങ്ങളുടെ യഥാർത്ഥ ഫയൽ മാറിയിട്ടില്ല.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>നിങ്ങളുടെ MP3 തയ്യാർ</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>പരിശോധിച്ചു</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel-ന് റേറ്റിംഗ് നൽകുക</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>രൂപഭാവം</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>ചില സിസ്റ്റം ടെക്സ്റ്റുകൾ നിങ്ങളുടെ ഉപകരണത്തിന്റെ ഭാഷ പിന്തുടരുന്നു.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel-ന്റെ ഭാഷ തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>സിസ്റ്റം ഭാഷ</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>ഘട്ടം 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>അർദ്ധരാത്രി</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>ഊഷ്മള നിറങ്ങളോടുകൂടിയ ഇരുണ്ടത്.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>സ്റ്റുഡിയോ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>ഇളം നിറവും ശാന്തവും.</translation>
    </message>
</context>
</TS>
