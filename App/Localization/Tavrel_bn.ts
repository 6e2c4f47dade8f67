<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ফাইল এক বা দুই চ্যানেলের M4A, AAC বা WAV হতে পারে, সর্বোচ্চ ৫০০ MB এবং চার ঘণ্টা দীর্ঘ।</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ওপেন-সোর্স বিজ্ঞপ্তি</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel এই ডিভাইসেই আপনার অডিও রূপান্তর করে। এটি কোনো রেকর্ডিং কোথাও পাঠায় না এবং কোনো ডেটা সংগ্রহ করে না।</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>আঞ্চলিক নিয়ম অনুযায়ী Tavrel ব্যবহারের আগে আমাদের নিশ্চিত করতে হবে যে আপনি একটি বয়সসীমা শেয়ার করেছেন।</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>আপনার বয়সসীমা যাচাই করা হচ্ছে</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>অডিও থেকে MP3, আপনার ডিভাইসেই</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>নয়েজ কমানো</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>নয়েজ কমানো ও কণ্ঠস্বর উন্নত করা কথার জন্য তৈরি; সংগীতের শব্দ বদলে যেতে পারে।</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>কণ্ঠস্বর উন্নত করা</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel ব্যাকগ্রাউন্ডে থাকায় রূপান্তর থেমে গেছে। আপনি ফিরে এলে আবার চলবে।</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>আপনি অন্য অ্যাপ ব্যবহার করার সময়ও Tavrel রূপান্তর চালিয়ে যায়।</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3-তে রূপান্তর হচ্ছে</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>আপনার MP3 বেছে নিন</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>রূপান্তর বাতিল করা হয়েছে।</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3-তে রূপান্তর করুন</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>রূপান্তর হচ্ছে</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>এই MP3 মুছবেন?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>শুধু মোনো ও স্টেরিও অডিও রূপান্তর করা যায়।</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>এই রেকর্ডিং চার ঘণ্টার বেশি দীর্ঘ।</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>এই ফাইলে কোনো অডিও নেই।</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 লেখা যায়নি।</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>এই নামে একটি ফাইল আগে থেকেই আছে।</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>এই ধরনের ফাইল সমর্থিত নয়। একটি M4A, AAC বা WAV ফাইল বেছে নিন।</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>কিছু একটা সমস্যা হয়েছে। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ফাইলটি খোলা যায়নি।</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>অডিও চালানো যায়নি।</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>এই ফাইলের অডিও পড়া যায়নি।</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>এই ফাইলটি ৫০০ MB-এর চেয়ে বড়।</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel এই ডিভাইসে তার স্টোরেজ ব্যবহার করতে পারেনি।</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>কিছু একটা সমস্যা হয়েছে</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>এই মান বেছে নিলে MP3 মূল ফাইলের চেয়ে বড় হতে পারে।</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>আনুমানিক আকার</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 কপি করা হয়েছে।</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>ফাইল কপি করুন</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>কোনো অ্যাপ MP3 খুলতে পারেনি।</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>এর মাধ্যমে খুলুন…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>প্রতিস্থাপন করুন</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” সেখানে আগে থেকেই আছে। এই কপি দিয়ে প্রতিস্থাপন করবেন?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>একটি কপি সংরক্ষণ করুন…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>কপিটি সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>কপি সংরক্ষণ করা হয়েছে।</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>কপি সংরক্ষণ করা হচ্ছে…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ফোল্ডারটি দেখানো যায়নি।</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>ফোল্ডারে দেখান</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>কপি হয়েছে</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>ঠিকানা কপি করুন</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>মতামত পাঠান</translation>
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
অ্যাপ: %1$@
সংস্করণ: %2$@
সিস্টেম: %3$@
ভাষা: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ নিয়ে মতামত</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>কী কাজ করে আর কী করে না, আমাদের জানান।</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>মেল অ্যাপ নেই? এর বদলে এই ঠিকানায় লিখুন:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>আপনার বার্তা শুধু আমাদের কাছেই আসে। চাইলে তবেই রেকর্ডিং সংযুক্ত করুন।</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>মতামত</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>মূল</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>নয়েজমুক্ত</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ক্লিকমুক্ত</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>কণ্ঠস্বর</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>উপরের ফোল্ডার</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>রূপান্তর শেষ না হওয়া পর্যন্ত Tavrel খোলা রাখুন।</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>সব দেখুন</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>সব MP3 দেখুন</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>এখনো কোনো MP3 নেই</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>আপনার রূপান্তরিত ফাইলগুলো এখানে দেখা যাবে।</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>কোনো MP3 সরাতে সেটিতে রাইট-ক্লিক করুন বা পাশের ট্র্যাশে ক্লিক করুন।</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>সাম্প্রতিক MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>ফিরে যান</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>সবখানে চলে</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>আউটপুট</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>উৎস</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>একটি রেকর্ডিং বেছে নিন আর কয়েক সেকেন্ডেই পরিষ্কার MP3 পান।</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>রেকর্ডিংকে MP3-তে পরিণত করুন</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>অডিও বেছে নিন</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>শেয়ার করা ফাইল এই ডিভাইসেই থাকে।</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>অন্য অ্যাপ থেকে অডিও আনুন</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>অডিও প্রস্তুত হচ্ছে…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>রেকর্ডার ও ফাইল ম্যানেজার Tavrel-এ অডিও পাঠাতে পারে।</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>রেকর্ডিংটি খুঁজুন</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>যে ফোল্ডার বা অ্যাপে অডিও ফাইলটি আছে, সেটি খুলুন।</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>“Open With” বেছে নিন</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>ফাইলে রাইট-ক্লিক করে “Open With” (KDE) বা “Open With…” (GNOME ফাইল) বেছে নিন।</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>“Tavrel” বা “Send to Tavrel” বেছে নিন</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” ফাইলটি সঙ্গে সঙ্গে অ্যাপে খোলে। “Send to Tavrel” একটি কপি রাখে, আর পরের বার আপনি Tavrel খুললে বা এতে ফিরে এলে Tavrel সেই কপিটি ইমপোর্ট করে।</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>অন্য অ্যাপ থেকে ইমপোর্ট</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>অডিও মোছা যায়নি। আবার চেষ্টা করুন।</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>আপনার পছন্দ</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>কোন ফাইল রূপান্তর, সংরক্ষণ, শেয়ার বা মুছবেন, তা আপনিই ঠিক করেন।</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>যোগাযোগ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>গোপনীয়তা নিয়ে প্রশ্ন আছে? আমাদের লিখুন।</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel-এর সব অডিও মুছুন</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>এতে Tavrel এই ডিভাইসে রাখা সব ইমপোর্ট করা ফাইল ও সব MP3 সরিয়ে দেবে।</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel-এর সব অডিও মুছবেন?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel-এর সব অডিও মুছে ফেলা হয়েছে।</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>ইমেল</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>লাইসেন্স চুক্তি</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>সম্পূর্ণ গোপনীয়তা নীতি</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>আপনার রেকর্ডিং শুধু এই ডিভাইসেই প্রক্রিয়া ও সংরক্ষণ করা হয়।</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>এই সংস্করণে যোগাযোগের তথ্য নেই।</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>গোপনীয়তা</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>সংরক্ষণের মেয়াদ</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>আপনি মুছে না ফেলা বা অ্যাপ সরিয়ে না দেওয়া পর্যন্ত ফাইলগুলো থাকে।</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>সহায়তা</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>গোপনীয়তা ও সহায়তা</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>শুনুন</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>মূলটি শুনুন</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>সেটআপ</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>রূপান্তর</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>ফলাফল</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>বিরতি</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>প্লেব্যাকের অবস্থান</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>প্লেব্যাকের গতি</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>সবকিছু আপনার ডিভাইসেই থাকে।</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>কমপ্যাক্ট</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>কথার জন্য ছোট ফাইল।</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>উচ্চ</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>সংগীতের জন্য স্পষ্ট, খুঁটিনাটিভরা শব্দ।</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>সর্বোচ্চ</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>MP3-এর সর্বোচ্চ মান।</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>সবচেয়ে বেশি সামঞ্জস্যের জন্য স্থির বিট রেট।</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>প্রস্তাবিত</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>স্ট্যান্ডার্ড</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>বেশিরভাগ রেকর্ডিংয়ের জন্য ভালো ভারসাম্য।</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>মান</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3-এর নাম বদলানো যায়নি।</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>.mp3 এক্সটেনশন থেকে যায়।</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>নাম বদলান</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>ক্লিক মেরামত করুন</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>এখন “%@” চালু করা যাবে।</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>নিরাপদে মেরামতের জন্য ক্লিক অনেক বেশি।</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lldটি ক্লিক পাওয়া গেছে</numerusform>
            <numerusform>%lldটি ক্লিক পাওয়া গেছে</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ছোট ক্লিক ও পপ খুঁজুন এবং মেরামতের আগে শুনে নিন।</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>পরের ক্লিক</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>কোনো ক্লিক পাওয়া যায়নি।</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>মূল</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>চলছে: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>ক্লিক %1$lld, %2$@ সেকেন্ডে</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>মেরামত চালু করতে একটি মেরামত করা ক্লিক শুনুন।</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>মেরামত করা</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>ক্লিক খুঁজুন</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>থেমেছে: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>ক্লিক মেরামত</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>সামঞ্জস্য করুন</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>আরেকটি রূপান্তর করুন</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>আপনার মূল ফাইল অপরিবর্তিত আছে।</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>আপনার MP3 প্রস্তুত</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>যাচাইকৃত</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel-কে রেটিং দিন</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>কিছু সিস্টেম লেখা আপনার ডিভাইসের ভাষা অনুসরণ করে।</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel-এর ভাষা বেছে নিন।</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>সিস্টেমের ভাষা</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>ধাপ ২</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>মধ্যরাত</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>উষ্ণ রঙের ছোঁয়াসহ গাঢ়।</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>স্টুডিও</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>হালকা ও শান্ত।</translation>
    </message>
</context>
</TS>
