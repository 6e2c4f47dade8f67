<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>File dapat berupa M4A, AAC, atau WAV dengan satu atau dua saluran, hingga 500 MB dan empat jam.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Pemberitahuan sumber terbuka</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel mengonversi audio Anda di perangkat ini. Tavrel tidak mengirim rekaman ke mana pun dan tidak mengumpulkan data.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Aturan regional mengharuskan kami memastikan bahwa Anda telah membagikan rentang usia sebelum menggunakan Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Memeriksa rentang usia Anda</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Audio ke MP3, di perangkat Anda</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Peredam bising</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Peredam bising dan penjernih suara dibuat untuk ucapan; musik bisa terdengar berubah.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Penjernih suara</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Konversi dijeda saat Tavrel berjalan di latar belakang. Konversi berlanjut saat Anda kembali.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel tetap mengonversi saat Anda menggunakan aplikasi lain.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Mengonversi ke MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Atur MP3 Anda</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Konversi dibatalkan.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Konversi ke MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Mengonversi</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Hapus MP3 ini?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Hanya audio mono dan stereo yang dapat dikonversi.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Rekaman ini lebih dari empat jam.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>File ini tidak berisi audio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3 tidak dapat ditulis.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>File dengan nama ini sudah ada.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Jenis file ini tidak didukung. Pilih file M4A, AAC, atau WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Terjadi kesalahan. Silakan coba lagi.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>File tidak dapat dibuka.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Audio tidak dapat diputar.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Audio dalam file ini tidak dapat dibaca.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>File ini lebih besar dari 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel tidak dapat menggunakan penyimpanannya di perangkat ini.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Terjadi kesalahan</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Pada kualitas ini, MP3 bisa lebih besar daripada file asli.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Perkiraan ukuran</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3 telah disalin.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Salin file</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Tidak ada aplikasi yang dapat membuka MP3.</translation>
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
        <translation>“%@” sudah ada di sana. Ganti dengan salinan ini?</translation>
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
        <translation>Folder tidak dapat ditampilkan.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Tampilkan di folder</translation>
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
        <translation>Kirim masukan</translation>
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
Aplikasi: %1$@
Versi: %2$@
Sistem: %3$@
Bahasa: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Masukan untuk %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Beri tahu kami apa yang berfungsi dan apa yang tidak.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Tidak punya aplikasi email? Kirim ke alamat ini saja:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Pesan Anda hanya sampai ke kami. Lampirkan rekaman hanya jika Anda mau.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Asli</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>diredam</translation>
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
        <translation>Biarkan Tavrel tetap terbuka sampai konversi selesai.</translation>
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
        <translation>File yang Anda konversi akan muncul di sini.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Klik kanan MP3 atau klik tempat sampah di sebelahnya untuk menghapusnya.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 terbaru</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Bisa diputar di mana saja</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Hasil</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Pilih rekaman dan dapatkan MP3 yang bersih dalam hitungan detik.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Ubah rekaman menjadi MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Pilih audio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>File yang dibagikan tetap berada di perangkat ini.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Ambil audio dari aplikasi lain</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Menyiapkan audio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Aplikasi perekam dan pengelola file dapat mengirim audio ke Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Temukan rekaman</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Buka folder atau aplikasi tempat file audio berada.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Pilih “Buka Dengan”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Klik kanan file lalu pilih “Buka Dengan” (KDE) atau “Buka Dengan…” (Berkas GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Pilih “Tavrel” atau “Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” langsung membuka file di aplikasi. “Send to Tavrel” menyimpan salinan, dan Tavrel mengimpor salinan itu saat Anda membuka atau kembali ke Tavrel berikutnya.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Mengimpor dari aplikasi lain</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>File audio tidak dapat dihapus. Silakan coba lagi.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Pilihan Anda</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Anda yang menentukan file mana yang dikonversi, disimpan, dibagikan, atau dihapus.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Kontak</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Ada pertanyaan tentang privasi? Tulis kepada kami.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Hapus semua file audio lokal</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Tindakan ini menghapus semua file yang diimpor dan semua MP3 yang disimpan Tavrel di perangkat ini.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Hapus semua file audio lokal?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Semua file audio telah dihapus.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Perjanjian lisensi</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Kebijakan privasi lengkap</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Rekaman Anda diproses dan disimpan hanya di perangkat ini.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Detail kontak tidak tersedia di versi ini.</translation>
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
        <translation>File tetap ada sampai Anda menghapusnya atau menghapus aplikasi.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privasi dan dukungan</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Dengarkan</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Dengarkan yang asli</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Atur</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Konversi</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Oke</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Posisi pemutaran</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Kecepatan pemutaran</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Semuanya tetap di perangkat Anda.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Ringkas</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>File kecil untuk ucapan.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Suara jernih dan detail untuk musik.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Kualitas MP3 tertinggi.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Bit rate konstan untuk kompatibilitas terluas.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Keseimbangan yang baik untuk sebagian besar rekaman.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Kualitas</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Nama MP3 tidak dapat diubah.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Ekstensi .mp3 tetap dipertahankan.</translation>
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
        <translation>Ganti nama</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Perbaiki klik</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>“%@” sekarang dapat diaktifkan.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Terlalu banyak klik untuk diperbaiki dengan aman.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld klik ditemukan</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Temukan bunyi klik dan letupan pendek, lalu dengarkan sebelum memperbaikinya.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Klik berikutnya</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Tidak ada klik yang ditemukan.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Asli</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Memutar: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Klik %1$lld pada %2$@ dtk</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Dengarkan klik yang sudah diperbaiki untuk mengaktifkan perbaikan.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Diperbaiki</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Cari klik</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Berhenti: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Perbaikan klik</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Sesuaikan</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Konversi file lain</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>File asli Anda tidak berubah.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3 Anda sudah siap</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Terverifikasi</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Beri nilai Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Beberapa teks sistem mengikuti bahasa perangkat Anda.</translation>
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
        <translation>Pengaturan</translation>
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
        <translation>Gelap dengan aksen hangat.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Terang dan tenang.</translation>
    </message>
</context>
</TS>
