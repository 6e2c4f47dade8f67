<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms_MY">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Fail boleh dalam format M4A, AAC atau WAV dengan satu atau dua saluran, sehingga 500 MB dan empat jam panjangnya.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Notis sumber terbuka</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel menukar audio anda pada peranti ini. Ia tidak menghantar rakaman ke mana-mana dan tidak mengumpul sebarang data.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Peraturan serantau menghendaki kami mengesahkan bahawa anda telah berkongsi julat umur sebelum menggunakan Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Menyemak julat umur anda</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Audio kepada MP3, pada peranti anda</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Pengurangan hingar</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Pengurangan hingar dan peningkatan suara direka untuk pertuturan; muzik mungkin kedengaran berubah.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Peningkatan suara</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Penukaran dijeda semasa Tavrel berada di latar belakang. Ia bersambung apabila anda kembali.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel terus menukar semasa anda menggunakan apl lain.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Menukar kepada MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Tetapkan MP3 anda</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Penukaran dibatalkan.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Tukar kepada MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Sedang menukar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Padamkan MP3 ini?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Hanya audio mono dan stereo boleh ditukar.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Rakaman ini lebih panjang daripada empat jam.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Fail ini tidak mengandungi audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 tidak dapat ditulis.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Fail dengan nama ini sudah wujud.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Jenis fail ini tidak disokong. Pilih fail M4A, AAC atau WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Ada sesuatu yang tidak kena. Sila cuba lagi.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Fail tidak dapat dibuka.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Audio tidak dapat dimainkan.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Audio dalam fail ini tidak dapat dibaca.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Fail ini lebih besar daripada 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel tidak dapat menggunakan storannya pada peranti ini.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Ada sesuatu yang tidak kena</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Pada kualiti ini, MP3 mungkin lebih besar daripada fail asal.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Anggaran saiz</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 telah disalin.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Salin fail</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Tiada apl yang dapat membuka MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Buka dengan…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” sudah wujud di sana. Gantikan dengan salinan ini?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Simpan salinan…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Salinan tidak dapat disimpan.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Salinan telah disimpan.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Menyimpan salinan…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Folder tidak dapat ditunjukkan.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Tunjukkan dalam folder</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Salin alamat</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Hantar maklum balas</translation>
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
Apl: %1$@
Versi: %2$@
Sistem: %3$@
Bahasa: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Maklum balas tentang %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Beritahu kami apa yang berfungsi dan apa yang tidak.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Tiada apl mel? Tulis ke alamat ini sebagai ganti:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Mesej anda hanya sampai kepada kami. Lampirkan rakaman hanya jika anda mahu.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Asal</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>nyahhingar</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>tanpa-klik</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>suara</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Folder induk</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Biarkan Tavrel terbuka sehingga penukaran selesai.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Lihat semua</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Lihat semua MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Belum ada MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Fail yang anda tukar akan dipaparkan di sini.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Klik kanan pada MP3 atau klik tong sampah di sebelahnya untuk membuangnya.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 terkini</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Boleh dimainkan di mana-mana</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Keluaran</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Pilih rakaman dan dapatkan MP3 yang bersih dalam beberapa saat.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Jadikan rakaman sebagai MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Pilih audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Fail yang dikongsi kekal pada peranti ini.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Bawa masuk audio dari apl lain</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Menyediakan audio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Apl perakam dan pengurus fail boleh menghantar audio kepada Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Cari rakaman</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Buka folder atau apl tempat fail audio disimpan.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Pilih “Open With”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Klik kanan pada fail dan pilih “Open With” (KDE) atau “Open With…” (Fail GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Pilih “Tavrel” atau “Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” membuka fail dalam apl dengan serta-merta. “Send to Tavrel” menyimpan salinan, dan Tavrel mengimport salinan itu apabila anda membuka atau kembali ke Tavrel pada kali seterusnya.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Mengimport dari apl lain</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Fail audio tidak dapat dipadamkan. Sila cuba lagi.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Pilihan anda</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Anda yang menentukan fail mana untuk ditukar, disimpan, dikongsi atau dipadamkan.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Hubungi</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Ada soalan tentang privasi? Tulis kepada kami.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Padam semua fail audio setempat</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Tindakan ini membuang setiap fail yang diimport dan setiap MP3 yang disimpan oleh Tavrel pada peranti ini.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Padamkan semua fail audio setempat?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Semua fail audio telah dipadamkan.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Perjanjian lesen</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Dasar privasi penuh</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Rakaman anda diproses dan disimpan hanya pada peranti ini.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Butiran hubungan tidak tersedia dalam versi ini.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privasi</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Penyimpanan</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Fail kekal sehingga anda memadamkannya atau membuang apl.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Sokongan</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privasi dan sokongan</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Dengar</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Dengar yang asal</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Tetapan penukaran</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Penukaran</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Kedudukan main balik</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Kelajuan main balik</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Semuanya kekal pada peranti anda.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Padat</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Fail kecil untuk pertuturan.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Bunyi yang jelas dan terperinci untuk muzik.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Kualiti MP3 tertinggi.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Kadar bit malar untuk keserasian yang paling luas.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Disyorkan</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Keseimbangan yang baik untuk kebanyakan rakaman.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kualiti</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3 tidak dapat dinamakan semula.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Sambungan .mp3 dikekalkan.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Baiki klik</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>“%@” kini boleh dihidupkan.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Terlalu banyak klik untuk dibaiki dengan selamat.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld klik ditemui</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Cari bunyi klik dan letupan pendek, kemudian dengar dahulu sebelum membaikinya.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Klik seterusnya</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Tiada klik ditemui.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Asal</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Dimainkan: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klik %1$lld pada %2$@ saat</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Dengar klik yang telah dibaiki untuk menghidupkan pembaikan.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Dibaiki</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Cari klik</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Dihentikan: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Pembaikan klik</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Laraskan</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Tukar fail lain</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Fail asal anda tidak berubah.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3 anda sudah sedia</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Disahkan</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Cuba lagi</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Nilaikan Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Penampilan</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Sesetengah teks sistem mengikut bahasa peranti anda.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Pilih bahasa Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Langkah 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Tengah malam</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Gelap dengan sentuhan hangat.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Cerah dan tenang.</translation>
    </message>
</context>
</TS>
