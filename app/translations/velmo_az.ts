<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az" sourcelanguage="az">
<context>
    <name>Velmo</name>
    <message>
        <source>Qeydiyyat...</source>
        <translation>Qeydiyyat...</translation>
    </message>
    <message>
        <source>Yeni UIN Parolunuz:</source>
        <translation>Yeni UIN-in parolu:</translation>
    </message>
    <message>
        <source>Yenidÿn parolu yaz:</source>
        <translation>Parolu təkrar yazın:</translation>
    </message>
    <message>
        <source>&amp;Qeydiyyat</source>
        <translation>&amp;Qeydiyyat</translation>
    </message>
    <message>
        <source>Parollari Yoxlayin!</source>
        <translation>Parolları yoxlayın!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Xəta!</translation>
    </message>
    <message>
        <source>Serverin cavabı gözlənilir...</source>
        <translation>Serverin cavabı gözlənilir...</translation>
    </message>
    <message>
        <source>Parolu Dayishmak</source>
        <translation>Parolu dəyişmək</translation>
    </message>
    <message>
        <source>Bu prosesi yerinÿ yetirmÿk ö÷öí siz online rejimdÿ olmalûñûíûç.</source>
        <translation>Bu əməliyyatı yerinə yetirmək üçün onlayn olmalısınız.</translation>
    </message>
    <message>
        <source>Parol:</source>
        <translation>Parol:</translation>
    </message>
    <message>
        <source>Yeni parol:</source>
        <translation>Yeni parol:</translation>
    </message>
    <message>
        <source>Yenidÿn yeni parol:</source>
        <translation>Yeni parolu təkrar yazın:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Parollar Uygunlashmir!</source>
        <translation>Parollar uyğun gəlmir!</translation>
    </message>
    <message>
        <source>UIN Sil...</source>
        <translation>UIN-i sil...</translation>
    </message>
    <message>
        <source>&amp;Davam Et</source>
        <translation>&amp;Davam et</translation>
    </message>
    <message>
        <source>Offline statusda bu emeliyyat alinmir.</source>
        <translation>Oflayn statusda bu əməliyyat mümkün deyil.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Ad (Lÿãÿá):</source>
        <translation>Ad (ləqəb):</translation>
    </message>
    <message>
        <source>  Xöñóñèééÿòëÿğ</source>
        <translation>Xüsusiyyətlər</translation>
    </message>
    <message>
        <source>Gşíäÿğ </source>
        <translation>Göndər</translation>
    </message>
    <message>
        <source>Ñÿí ßëàâÿ Åäèëäèí</source>
        <translation>Siz əlavə edildiniz</translation>
    </message>
    <message>
        <source>Autorizasiya istÿ</source>
        <translation>Avtorizasiya istə</translation>
    </message>
    <message>
        <source> Autorizasiya istÿ </source>
        <translation>Avtorizasiya istəyi</translation>
    </message>
    <message>
        <source>Please authorize my request and add me to <byte value="xd"/>
your contact list.</source>
        <translation>Xahiş edirəm, sorğumu təsdiqləyin və məni <byte value="xd"/>
əlaqə siyahınıza əlavə edin.</translation>
    </message>
    <message>
        <source>&amp;ßëàâÿ Åò</source>
        <translation>&amp;Əlavə et</translation>
    </message>
    <message>
        <source>&amp;×ûõûø</source>
        <translation>&amp;Çıxış</translation>
    </message>
    <message>
        <source>%1: away-message</source>
        <translation>%1: away mesajı</translation>
    </message>
    <message>
        <source>%1: adv-away-message</source>
        <translation>%1: status mesajı</translation>
    </message>
    <message>
        <source>&amp;Baüëà</source>
        <translation>&amp;Bağla</translation>
    </message>
    <message>
        <source>Server elaqeni kesdi</source>
        <translation>Server bağlantını kəsdi</translation>
    </message>
    <message>
        <source>Bu UIN ile bashqa yerden qoshuldular</source>
        <translation>Bu UIN ilə başqa yerdən qoşuldular</translation>
    </message>
    <message>
        <source>olcusu %1 bayt, qeydlere bolunmur</source>
        <translation>ölçüsü %1 baytdır, qeydlərə bölünmür</translation>
    </message>
    <message>
        <source>qeyd %1, %2</source>
        <translation>qeyd %1, %2</translation>
    </message>
    <message>
        <source>Saglam elaqeler saxlanildi: %1.</source>
        <translation>Sağlam əlaqələr saxlanıldı: %1.</translation>
    </message>
    <message>
        <source>Sohbet: %1 (%2)</source>
        <translation>Söhbət: %1 (%2)</translation>
    </message>
    <message>
        <source>Sohbet: %1</source>
        <translation>Söhbət: %1</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Mən</translation>
    </message>
    <message>
        <source>&amp;Gşndÿr</source>
        <translation>&amp;Göndər</translation>
    </message>
    <message>
        <source>&amp;Baüla</source>
        <translation>&amp;Bağla</translation>
    </message>
    <message>
        <source>Fayl zedelenib (%1). Kenara qoyuldu: %2. %3</source>
        <translation>Fayl zədələnib (%1). Kənara qoyuldu: %2. %3</translation>
    </message>
    <message>
        <source>Fayl zedelenib (%1) ve kenara qoyula bilmedi: %2. %3</source>
        <translation>Fayl zədələnib (%1) və kənara qoyula bilmədi: %2. %3</translation>
    </message>
    <message>
        <source>Liste elave olundunuz...</source>
        <translation>Siyahıya əlavə olundunuz...</translation>
    </message>
    <message>
        <source>Autorizasiyaya icaze...</source>
        <translation>Avtorizasiya icazəsi...</translation>
    </message>
    <message>
        <source>Ac</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Length of incoming packet exceeds maximum supported by protocol</source>
        <translation>Gələn paketin uzunluğu protokolun icazə verdiyindən böyükdür</translation>
    </message>
    <message>
        <source>Could not initialize connection through HTTP proxy, please retry</source>
        <translation>HTTP proxy ilə bağlantı qurulmadı, yenidən cəhd edin</translation>
    </message>
    <message>
        <source>Received malformed packet</source>
        <translation>Xətalı paket gəldi</translation>
    </message>
    <message>
        <source>Could not add user for sending/receiving files</source>
        <translation>Fayl göndərmək/almaq üçün istifadəçi əlavə olunmadı</translation>
    </message>
    <message>
        <source>Received malformed login packet</source>
        <translation>Xətalı giriş paketi gəldi</translation>
    </message>
    <message>
        <source>Bad password</source>
        <translation>Parol səhvdir</translation>
    </message>
    <message>
        <source>Too often logins</source>
        <translation>Çox tez-tez qoşulursunuz, bir az gözləyin</translation>
    </message>
    <message>
        <source>Cannot establish direct connection because remote client uses unknown proxy type</source>
        <translation>Birbaşa bağlantı qurulmur: qarşı tərəfin proxy növü naməlumdur</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Bağlantının vaxtı bitdi</translation>
    </message>
    <message>
        <source>Could not send data</source>
        <translation>Məlumat göndərilmədi</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Hostun ünvanı tapılmadı</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Qoşulmaq olmadı</translation>
    </message>
    <message>
        <source>Could not receive data</source>
        <translation>Məlumat alınmadı</translation>
    </message>
    <message>
        <source>Could not create stream socket</source>
        <translation>Soket yaradılmadı</translation>
    </message>
    <message>
        <source>SOCKS4 server cannot connect to remote server</source>
        <translation>SOCKS4 serveri uzaq serverə qoşula bilmir</translation>
    </message>
    <message>
        <source>Auth methods are not supported by SOCKS5 server</source>
        <translation>SOCKS5 serveri bu giriş üsullarını dəstəkləmir</translation>
    </message>
    <message>
        <source>SOCKS5 server cannot authenticate</source>
        <translation>SOCKS5 serverində giriş alınmadı</translation>
    </message>
    <message>
        <source>SOCKS5 server cannot connect to remote server</source>
        <translation>SOCKS5 serveri uzaq serverə qoşula bilmir</translation>
    </message>
    <message>
        <source>Http proxy returned invalid status: </source>
        <translation>HTTP proxy yanlış status qaytardı: </translation>
    </message>
    <message>
        <source>Http proxy buffer overflow</source>
        <translation>HTTP proxy buferi doldu</translation>
    </message>
    <message>
        <source>Could not accept incoming client</source>
        <translation>Gələn bağlantı qəbul olunmadı</translation>
    </message>
    <message>
        <source>Could not bind server</source>
        <translation>Server portu tutula bilmədi</translation>
    </message>
    <message>
        <source>Could not listen incoming connections</source>
        <translation>Gələn bağlantılar gözlənilə bilmədi</translation>
    </message>
    <message>
        <source>Could not open database files</source>
        <translation>Verilənlər bazası faylları açılmadı</translation>
    </message>
    <message>
        <source>Dat version not supported</source>
        <translation>Dat faylının versiyası dəstəklənmir</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>Server bağlantını bağladı</translation>
    </message>
    <message>
        <source>Connection reset</source>
        <translation>Bağlantı qırıldı</translation>
    </message>
    <message>
        <source>&amp;Xususiyyetler...</source>
        <translation>&amp;Xüsusiyyətlər...</translation>
    </message>
    <message>
        <source>&amp;Yeniden Cehd Et</source>
        <translation>&amp;Yenidən cəhd et</translation>
    </message>
    <message>
        <source>Bagla</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Diskde yer yoxdur</source>
        <translation>Diskdə yer yoxdur</translation>
    </message>
    <message>
        <source>Disk yalniz oxunur, yazmaq olmur</source>
        <translation>Disk yalnız oxunur, yazmaq olmur</translation>
    </message>
    <message>
        <source>Bu fayla yazmaga icaze yoxdur</source>
        <translation>Bu fayla yazmağa icazə yoxdur</translation>
    </message>
    <message>
        <source>Bu fayl deyil, qovluqdur</source>
        <translation>Bu fayl deyil, qovluqdur</translation>
    </message>
    <message>
        <source>Yolda qovluq yerine fayl var</source>
        <translation>Yolda qovluq yerinə fayl var</translation>
    </message>
    <message>
        <source>Faylin adi cox uzundur</source>
        <translation>Faylın adı çox uzundur</translation>
    </message>
    <message>
        <source>Fayl ve ya qovluq yoxdur</source>
        <translation>Fayl və ya qovluq yoxdur</translation>
    </message>
    <message>
        <source>Arxiv: %1 (%2)</source>
        <translation>Arxiv: %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Axtar:</source>
        <translation>&amp;Axtar:</translation>
    </message>
    <message>
        <source>SMS mobil telefonun bazasina gonderidi<byte value="xd"/>
Qaynaq: %1<byte value="xd"/>
Shebeke: %2<byte value="xd"/>
ID: %3<byte value="xd"/>
</source>
        <translation>SMS mobil operatora göndərildi<byte value="xd"/>
Mənbə: %1<byte value="xd"/>
Şəbəkə: %2<byte value="xd"/>
ID: %3<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ve yaxin zamanda catdirilacaq!</source>
        <translation>və tezliklə çatdırılacaq!</translation>
    </message>
    <message>
        <source>ve catdirilmadi!</source>
        <translation>və çatdırılmadı!</translation>
    </message>
    <message>
        <source>SMS catdirilmadi. Sebeb: Sehv nomer ola biler...</source>
        <translation>SMS çatdırılmadı. Səbəb: nömrə səhv ola bilər...</translation>
    </message>
    <message>
        <source>Tebrik Edirik! Yeni UIN : <byte value="xd"/>
%1</source>
        <translation>Təbrik edirik! Yeni UIN: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Server size yeni UIN vere bilmir, sebeb: siz tez-tez qeydiyyat olursunuz...</source>
        <translation>Server sizə yeni UIN verə bilmir: çox tez-tez qeydiyyatdan keçirsiniz...</translation>
    </message>
    <message>
        <source>Sizin UIN: %1 silindi!</source>
        <translation>Sizin UIN %1 silindi!</translation>
    </message>
    <message>
        <source>Server UIN sile bilmir, sebeb: siz duz parol yazmamisiniz...</source>
        <translation>Server UIN-i silə bilmir: parol səhvdir...</translation>
    </message>
    <message>
        <source>Parolunuz Dayishildi!</source>
        <translation>Parolunuz dəyişdirildi!</translation>
    </message>
    <message>
        <source>Server parolu deyishe bilmir...</source>
        <translation>Server parolu dəyişə bilmir...</translation>
    </message>
    <message>
        <source>%1: Liste elave olundunuz...</source>
        <translation>%1: siyahıya əlavə olundunuz...</translation>
    </message>
    <message>
        <source>Siz liste elave olundunuz %1.</source>
        <translation>%1 sizi siyahısına əlavə etdi.</translation>
    </message>
    <message>
        <source>%1: Autorizasiyaya icaze...</source>
        <translation>%1: avtorizasiya icazəsi...</translation>
    </message>
    <message>
        <source>Autorizasiyaya icaze verildi %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>%1 avtorizasiyaya icazə verdi.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Siz autorizasiya aldiniz %1.</source>
        <translation>%1 sizə avtorizasiya verdi.</translation>
    </message>
    <message>
        <source>Autorizasiya alindi %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>%1 avtorizasiyası alındı.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Autosizasiya xususiyyyatlari...</source>
        <translation>Avtorizasiya xüsusiyyətləri...</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Autorizasiyaya duzeldildi!<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Avtorizasiya tələbi qoyuldu!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Autorizasiyaya duzeldilmedi!<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Avtorizasiya tələbi götürüldü!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>User Haqda</source>
        <translation>İstifadəçi haqqında</translation>
    </message>
    <message>
        <source>Liste Elave Et</source>
        <translation>Siyahıya əlavə et</translation>
    </message>
    <message>
        <source>&amp;Rÿdd Et</source>
        <translation>&amp;Rədd et</translation>
    </message>
    <message>
        <source>&amp;Ãÿáóë Åò</source>
        <translation>&amp;Qəbul et</translation>
    </message>
    <message>
        <source>%1) Elave Et</source>
        <translation>%1) Əlavə et</translation>
    </message>
    <message>
        <source>Imtinanin Sebebi</source>
        <translation>İmtinanın səbəbi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Oflayn</translation>
    </message>
    <message>
        <source>Velmo - %1 </source>
        <translation>Velmo - %1 </translation>
    </message>
    <message>
        <source>ICQ - %1 </source>
        <translation>ICQ - %1 </translation>
    </message>
    <message>
        <source>%1 (%2) elaqe listinden silinsin?</source>
        <translation>%1 (%2) əlaqə siyahısından silinsin?</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>&amp;Mesaj Yaz</source>
        <translation>&amp;Mesaj yaz</translation>
    </message>
    <message>
        <source>&amp;Web Sahifa Addresi (URL)</source>
        <translation>&amp;Veb səhifə ünvanı (URL)</translation>
    </message>
    <message>
        <source>&amp;Away-Mesajlari Oxu</source>
        <translation>&amp;Away mesajını oxu</translation>
    </message>
    <message>
        <source>&amp;Istifadeci Haqda</source>
        <translation>&amp;İstifadəçi haqqında</translation>
    </message>
    <message>
        <source>&amp;Arxiv</source>
        <translation>&amp;Arxiv</translation>
    </message>
    <message>
        <source>&amp;Adini Dayishdir</source>
        <translation>&amp;Adını dəyiş</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;SMS Gonder...</source>
        <translation>&amp;SMS göndər...</translation>
    </message>
    <message>
        <source>&amp;Axtar/Tap...</source>
        <translation>&amp;Axtar/Tap...</translation>
    </message>
    <message>
        <source>UIN ilə əlavə et...</source>
        <translation>UIN ilə əlavə et...</translation>
    </message>
    <message>
        <source>&amp;Manim Profilim...</source>
        <translation>&amp;Mənim profilim...</translation>
    </message>
    <message>
        <source>Sistem</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>&amp;Autorizasiyami Duzelt</source>
        <translation>&amp;Avtorizasiya tələb et</translation>
    </message>
    <message>
        <source>&amp;Autorizasiyami Lagv Et</source>
        <translation>&amp;Avtorizasiya tələbini götür</translation>
    </message>
    <message>
        <source>&amp;Parolu Dayishdir...</source>
        <translation>&amp;Parolu dəyiş...</translation>
    </message>
    <message>
        <source>&amp;Yeni UIN Qeydiyatdan Kecir...</source>
        <translation>&amp;Yeni UIN qeydiyyatdan keçir...</translation>
    </message>
    <message>
        <source>&amp;UIN Lagv Et...</source>
        <translation>&amp;UIN-i ləğv et...</translation>
    </message>
    <message>
        <source>&amp;Elaqe Listini Serverden Yukle</source>
        <translation>&amp;Əlaqə siyahısını serverdən yüklə</translation>
    </message>
    <message>
        <source>&amp;Paket Dump...</source>
        <translation>&amp;Paket dampı...</translation>
    </message>
    <message>
        <source>&amp;Komek</source>
        <translation>&amp;Kömək</translation>
    </message>
    <message>
        <source>&amp;Velmo Website</source>
        <translation>&amp;Velmo veb saytı</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>&amp;Haqqinda...</source>
        <translation>&amp;Haqqında...</translation>
    </message>
    <message>
        <source>Velmo - ICQ mesajlashma proqrami</source>
        <translation>Velmo - ICQ mesajlaşma proqramı</translation>
    </message>
    <message>
        <source>&amp;Cixis</source>
        <translation>&amp;Çıxış</translation>
    </message>
    <message>
        <source>Gizlet/&amp;Goster</source>
        <translation>Gizlət/&amp;Göstər</translation>
    </message>
    <message>
        <source>&amp;Menyu</source>
        <translation>&amp;Menyu</translation>
    </message>
    <message>
        <source>%1 oxunmamish mesaj</source>
        <translation>%1 oxunmamış mesaj</translation>
    </message>
    <message>
        <source>Siyahıda olmayanlardan %1 mesaj (yalnız arxivdə)</source>
        <translation>Siyahıda olmayanlardan %1 mesaj (yalnız arxivdə)</translation>
    </message>
    <message>
        <source>Qoshulur...</source>
        <translation>Qoşulur...</translation>
    </message>
    <message>
        <source>ICQ - Qoshulur... </source>
        <translation>ICQ - Qoşulur... </translation>
    </message>
    <message>
        <source>Zahmat Olmasa Oz UIN ve Parolunuzu Xususiyyetler bolmesinde Qeyd Edesiz!</source>
        <translation>Zəhmət olmasa, UIN və parolunuzu Xüsusiyyətlər bölməsində qeyd edin!</translation>
    </message>
    <message>
        <source>Qoshulma Alinmadi!</source>
        <translation>Qoşulmaq alınmadı!</translation>
    </message>
    <message>
        <source>Qoshulma Alinmadi</source>
        <translation>Qoşulmaq alınmadı</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Yeniden qoshulma: %1</source>
        <translation>Yenidən qoşulma: %1</translation>
    </message>
    <message>
        <source>İcazə gözlənilir</source>
        <translation>İcazə gözlənilir</translation>
    </message>
    <message>
        <source>Xususiyyetler</source>
        <translation>Xüsusiyyətlər</translation>
    </message>
    <message>
        <source>ßëàãÿ Listi </source>
        <translation>Əlaqə siyahısı</translation>
    </message>
    <message>
        <source>Pÿncÿrÿ</source>
        <translation>Pəncərə</translation>
    </message>
    <message>
        <source>Øÿbÿkÿ</source>
        <translation>Şəbəkə</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Auto Away</source>
        <translation>Avtomatik Away</translation>
    </message>
    <message>
        <source>Status Mesajlar</source>
        <translation>Status mesajları</translation>
    </message>
    <message>
        <source>Elaqÿ listindÿn alt giriø se÷in</source>
        <translation>Soldakı siyahıdan alt bölmə seçin</translation>
    </message>
    <message>
        <source>Hÿmiøÿ gşğñÿí</source>
        <translation>Həmişə üstdə olsun</translation>
    </message>
    <message>
        <source>Baøëûã:</source>
        <translation>Başlıq:</translation>
    </message>
    <message>
        <source>ßñàñ ñÿùèôÿíè áàüëàäûãäà îíó ıizlÿt</source>
        <translation>Əsas pəncərəni bağlayanda onu gizlət</translation>
    </message>
    <message>
        <source> Shaffafliq (Ancaq Windows 2000/XP) </source>
        <translation>Şəffaflıq</translation>
    </message>
    <message>
        <source> Gelen Mesajlar </source>
        <translation>Gələn mesajlar</translation>
    </message>
    <message>
        <source>Tray-de gozlesin (pencere acilmasin)</source>
        <translation>Trayda gözləsin (pəncərə açılmasın)</translation>
    </message>
    <message>
        <source>Her elaqe ucun bir sohbet penceresi</source>
        <translation>Hər əlaqə üçün bir söhbət pəncərəsi</translation>
    </message>
    <message>
        <source>Ən çox açıq mesaj pəncərəsi:</source>
        <translation>Ən çox açıq mesaj pəncərəsi:</translation>
    </message>
    <message>
        <source>Mesajları yalnız əlaqə siyahısındakılardan qəbul et</source>
        <translation>Mesajları yalnız əlaqə siyahısındakılardan qəbul et</translation>
    </message>
    <message>
        <source>Sistemle birge basla</source>
        <translation>Sistemlə birgə başla</translation>
    </message>
    <message>
        <source>Status seçəndə mesajını soruş</source>
        <translation>Status seçəndə mesajını soruş</translation>
    </message>
    <message>
        <source>Sistemle birge baslama deyisdirilmedi:
%1</source>
        <translation>Sistemlə birgə başlama dəyişdirilmədi:
%1</translation>
    </message>
    <message>
        <source>ßlaqÿ listini øÿffaf et</source>
        <translation>Əlaqə siyahısını şəffaf et</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation>SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Proxy olmasin</source>
        <translation>Proxy olmasın</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>(adi 1080)</source>
        <translation>(adətən 1080)</translation>
    </message>
    <message>
        <source>Proxy autorizasiya istÿéÿí</source>
        <translation>Proxy avtorizasiya istəyir</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>İstifadəçi adı:</translation>
    </message>
    <message>
        <source>proxy ilÿ hostname&apos;ëÿğè ùÿëë et</source>
        <translation>Host adlarını proxy həll etsin</translation>
    </message>
    <message>
        <source>Kod sehifesi:</source>
        <translation>Kod səhifəsi:</translation>
    </message>
    <message>
        <source>Birbaşa bağlantıları qəbul et</source>
        <translation>Birbaşa bağlantıları qəbul et</translation>
    </message>
    <message>
        <source>(0: istənilən)</source>
        <translation>(0: istənilən)</translation>
    </message>
    <message>
        <source>UIN:</source>
        <translation>UIN:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Şifrə sistemin açar dəstəsində saxlanılır</source>
        <translation>Parol sistemin açar dəstəsində saxlanılır</translation>
    </message>
    <message>
        <source>Şifrə faylda saxlanılır</source>
        <translation>Parol faylda saxlanılır</translation>
    </message>
    <message>
        <source>Adi</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Baülantûíû saxla</source>
        <translation>Bağlantını saxla</translation>
    </message>
    <message>
        <source>Yeni UIN almaq (web sehife)</source>
        <translation>Yeni UIN almaq (veb səhifə)</translation>
    </message>
    <message>
        <source>Parolu unutmusunuz?</source>
        <translation>Parolu unutmusunuz?</translation>
    </message>
    <message>
        <source>Siz etdiyiniz dÿéèøèêëèêÿğèí yerninÿ yetirilmÿsi ö÷öí ICQ severÿ éåíèäÿí ãîøóëìàëûñûíûç.</source>
        <translation>Etdiyiniz dəyişikliklərin qüvvəyə minməsi üçün ICQ serverinə yenidən qoşulmalısınız.</translation>
    </message>
    <message>
        <source>Screensaver iøÿ döøÿí kimi Away statusunu al</source>
        <translation>Ekran qoruyucusu işə düşəndə Away statusuna keç</translation>
    </message>
    <message>
        <source>WorkStation baüëû olduqda Away statusunu al</source>
        <translation>Ekran kilidlənəndə Away statusuna keç</translation>
    </message>
    <message>
        <source>Away statusunu al</source>
        <translation>Away statusuna keç</translation>
    </message>
    <message>
        <source>N/A statusunu al</source>
        <translation>N/A statusuna keç</translation>
    </message>
    <message>
        <source>dÿãèãÿ aktiv olmadûqda</source>
        <translation>dəqiqə fəaliyyətsizlikdən sonra</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Məşğul</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Narahat etməyin</translation>
    </message>
    <message>
        <source>Free for chat</source>
        <translation>Söhbətə hazır</translation>
    </message>
    <message>
        <source>Use this message:</source>
        <translation>Bu mesajdan istifadə et:</translation>
    </message>
    <message>
        <source>%time% : hal hazûğêè vaxt, %date% : hal hazûğêè tarix</source>
        <translation>%time%: indiki vaxt, %date%: bugünkü tarix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Baüla</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Tÿtbiq Et</source>
        <translation>Tətbiq et</translation>
    </message>
    <message>
        <source>PktDumpForm</source>
        <translation>Paket dampı</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluq</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>SNAC</source>
        <translation>SNAC</translation>
    </message>
    <message>
        <source>CMD</source>
        <translation>Əmr</translation>
    </message>
    <message>
        <source>Malformed frames: %1</source>
        <translation>Xətalı kadrlar: %1</translation>
    </message>
    <message>
        <source>bayt %1</source>
        <translation>bayt %1</translation>
    </message>
    <message>
        <source>%1 sahesi</source>
        <translation>%1 sahəsi</translation>
    </message>
    <message>
        <source>Mesaj: %1 (%2)</source>
        <translation>Mesaj: %1 (%2)</translation>
    </message>
    <message>
        <source>Mesaj: %1</source>
        <translation>Mesaj: %1</translation>
    </message>
    <message>
        <source>Qÿbul Olundu: %1</source>
        <translation>Qəbul olundu: %1</translation>
    </message>
    <message>
        <source>&amp;Cavabla</source>
        <translation>&amp;Cavab ver</translation>
    </message>
    <message>
        <source>Gözləyən mesaj: %1</source>
        <translation>Gözləyən mesaj: %1</translation>
    </message>
    <message>
        <source>&amp;Növbəti</source>
        <translation>&amp;Növbəti</translation>
    </message>
    <message>
        <source>Server cavab vermədi. Yenidən cəhd edin.</source>
        <translation>Server cavab vermədi. Yenidən cəhd edin.</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>%1 (%2) Yaz</source>
        <translation>%1 (%2) üçün yaz</translation>
    </message>
    <message>
        <source>Hÿrf(lÿr): %1</source>
        <translation>Hərf: %1</translation>
    </message>
    <message>
        <source>Ilkin xususiyyetler ishlenir.</source>
        <translation>İlkin xüsusiyyətlər işlənir.</translation>
    </message>
    <message>
        <source>SMS...</source>
        <translation>SMS...</translation>
    </message>
    <message>
        <source>Telefon N:</source>
        <translation>Telefon nömrəsi:</translation>
    </message>
    <message>
        <source>%1 character(s)</source>
        <translation>%1 hərf</translation>
    </message>
    <message>
        <source>&amp;Gşíäÿğ</source>
        <translation>&amp;Göndər</translation>
    </message>
    <message>
        <source>You cannot perform this action when you are offline.</source>
        <translation>Oflayn olanda bu əməliyyat mümkün deyil.</translation>
    </message>
    <message>
        <source>SMS Gşndÿrÿn:</source>
        <translation>SMS göndərən:</translation>
    </message>
    <message>
        <source>Qaynaq: %1<byte value="xd"/>
<byte value="xd"/>
Text: %2</source>
        <translation>Mənbə: %1<byte value="xd"/>
<byte value="xd"/>
Mətn: %2</translation>
    </message>
    <message>
        <source>%1: status mesajı</source>
        <translation>%1: status mesajı</translation>
    </message>
    <message>
        <source>Bu statusda gələn mesajlara cavab:</source>
        <translation>Bu statusda gələn mesajlara cavab:</translation>
    </message>
    <message>
        <source>Bir daha soruşma</source>
        <translation>Bir daha soruşma</translation>
    </message>
    <message>
        <source>Ləğv et</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>URL Gonder</source>
        <translation>URL göndər</translation>
    </message>
    <message>
        <source>URL Yaz:</source>
        <translation>URL yazın:</translation>
    </message>
    <message>
        <source>Tÿsviri:</source>
        <translation>Təsviri:</translation>
    </message>
    <message>
        <source>URL: %1 (%2)</source>
        <translation>URL: %1 (%2)</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>&amp;URL A÷</source>
        <translation>&amp;URL-i aç</translation>
    </message>
    <message>
        <source>Istifadeci Haqda</source>
        <translation>İstifadəçi haqqında</translation>
    </message>
    <message>
        <source>%1 Istifadeci Haqda</source>
        <translation>%1 haqqında</translation>
    </message>
    <message>
        <source>   ICQ   </source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>   Info  </source>
        <translation>Məlumat</translation>
    </message>
    <message>
        <source>   Address   </source>
        <translation>Ünvan</translation>
    </message>
    <message>
        <source>   Ish   </source>
        <translation>İş</translation>
    </message>
    <message>
        <source>Maraq</source>
        <translation>Maraqlar</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Qeydlər</translation>
    </message>
    <message>
        <source>Xarici IP:</source>
        <translation>Xarici IP:</translation>
    </message>
    <message>
        <source>Daxili IP:</source>
        <translation>Daxili IP:</translation>
    </message>
    <message>
        <source>ICQ Versiya:</source>
        <translation>ICQ versiyası:</translation>
    </message>
    <message>
        <source>Miranda IM Versiya:</source>
        <translation>Miranda IM versiyası:</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Onlayn:</translation>
    </message>
    <message>
        <source>Ping:</source>
        <translation>Ping:</translation>
    </message>
    <message>
        <source>Boødur:</source>
        <translation>Boşdur:</translation>
    </message>
    <message>
        <source>ICQ Website vasitÿsilÿ øÿxsi infomu dÿyiømÿk</source>
        <translation>Şəxsi məlumatımı ICQ saytında dəyişmək</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Ləqəb:</translation>
    </message>
    <message>
        <source>Ad:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Soyad:</source>
        <translation>Soyad:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-poçt:</translation>
    </message>
    <message>
        <source>Yash:</source>
        <translation>Yaş:</translation>
    </message>
    <message>
        <source>Cins:</source>
        <translation>Cins:</translation>
    </message>
    <message>
        <source>Doghum tarixi:</source>
        <translation>Doğum tarixi:</translation>
    </message>
    <message>
        <source>Mobil:</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Web sahifa:</source>
        <translation>Veb səhifə:</translation>
    </message>
    <message>
        <source>Dil 1:</source>
        <translation>Dil 1:</translation>
    </message>
    <message>
        <source>Dil 2:</source>
        <translation>Dil 2:</translation>
    </message>
    <message>
        <source>Dil 3:</source>
        <translation>Dil 3:</translation>
    </message>
    <message>
        <source>Kuce:</source>
        <translation>Küçə:</translation>
    </message>
    <message>
        <source>Sheher:</source>
        <translation>Şəhər:</translation>
    </message>
    <message>
        <source>Rayon/Shtat:</source>
        <translation>Rayon/ştat:</translation>
    </message>
    <message>
        <source>Olke:</source>
        <translation>Ölkə:</translation>
    </message>
    <message>
        <source>Poct indeksi:</source>
        <translation>Poçt indeksi:</translation>
    </message>
    <message>
        <source>Saat qurshagi:</source>
        <translation>Saat qurşağı:</translation>
    </message>
    <message>
        <source>Vaxt:</source>
        <translation>Vaxt:</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Faks:</source>
        <translation>Faks:</translation>
    </message>
    <message>
        <source>Unvan:</source>
        <translation>Ünvan:</translation>
    </message>
    <message>
        <source>Shirket:</source>
        <translation>Şirkət:</translation>
    </message>
    <message>
        <source>Shobe:</source>
        <translation>Şöbə:</translation>
    </message>
    <message>
        <source>Vezife:</source>
        <translation>Vəzifə:</translation>
    </message>
    <message>
        <source>Pesha:</source>
        <translation>Peşə:</translation>
    </message>
    <message>
        <source> Pastlar </source>
        <translation>Keçmiş</translation>
    </message>
    <message>
        <source> Maraq </source>
        <translation>Maraqlar</translation>
    </message>
    <message>
        <source> Haqqinda </source>
        <translation>Haqqında</translation>
    </message>
    <message>
        <source> Meyl </source>
        <translation>Təşkilatlar</translation>
    </message>
    <message>
        <source>&amp;Indi Yenilÿ</source>
        <translation>&amp;İndi yenilə</translation>
    </message>
    <message>
        <source>Yenilÿnir</source>
        <translation>Yenilənir</translation>
    </message>
    <message>
        <source>Server cavab vermədi</source>
        <translation>Server cavab vermədi</translation>
    </message>
    <message>
        <source>&lt;error&gt;</source>
        <translation>&lt;xəta&gt;</translation>
    </message>
    <message>
        <source>&lt;not supported&gt;</source>
        <translation>&lt;dəstəklənmir&gt;</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Qadın</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Kişi</translation>
    </message>
    <message>
        <source>Sistem Mesaj...</source>
        <translation>Sistem mesajı...</translation>
    </message>
    <message>
        <source>Axtar/Tap...</source>
        <translation>Axtar/Tap...</translation>
    </message>
    <message>
        <source>ICQ nşìğÿ èëÿ àõòàğûø</source>
        <translation>ICQ nömrəsi ilə axtarış</translation>
    </message>
    <message>
        <source>Email ilÿ àõòàğûø</source>
        <translation>E-poçt ilə axtarış</translation>
    </message>
    <message>
        <source>Ad ilÿ àõòàğûø</source>
        <translation>Ad ilə axtarış</translation>
    </message>
    <message>
        <source>Tÿñàäöôè axtarûø</source>
        <translation>Təsadüfi axtarış</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-poçt</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Təsadüfi</translation>
    </message>
    <message>
        <source>Grup:</source>
        <translation>Qrup:</translation>
    </message>
    <message>
        <source> Tapilanlar </source>
        <translation>Tapılanlar</translation>
    </message>
    <message>
        <source>Baøãà &gt;&gt;</source>
        <translation>Ətraflı &gt;&gt;</translation>
    </message>
    <message>
        <source>Axtar</source>
        <translation>Axtar</translation>
    </message>
    <message>
        <source>Axtarûr...</source>
        <translation>Axtarır...</translation>
    </message>
    <message>
        <source>Axtarish Tamamlandi.</source>
        <translation>Axtarış tamamlandı.</translation>
    </message>
    <message>
        <source>Tapilmadi.</source>
        <translation>Tapılmadı.</translation>
    </message>
    <message>
        <source>Axtarishda Sehv Var!</source>
        <translation>Axtarışda səhv var!</translation>
    </message>
    <message>
        <source>&amp;Liste Elave Et</source>
        <translation>&amp;Siyahıya əlavə et</translation>
    </message>
    <message>
        <source>Liste Elave Et (%1)</source>
        <translation>Siyahıya əlavə et (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Bəli</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Xeyr</translation>
    </message>
    <message>
        <source>Ancaq Onlineäÿ olan istifàäÿ÷èëÿğè tap</source>
        <translation>Yalnız onlayn olan istifadəçiləri tap</translation>
    </message>
    <message>
        <source>Axtar!</source>
        <translation>Axtar!</translation>
    </message>
    <message>
        <source>Qadûí</source>
        <translation>Qadın</translation>
    </message>
    <message>
        <source>Kiøi</source>
        <translation>Kişi</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-poçt:</translation>
    </message>
    <message>
        <source>Dil:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Sahe:</source>
        <translation>Sahə:</translation>
    </message>
    <message>
        <source>Teshkilat:</source>
        <translation>Təşkilat:</translation>
    </message>
    <message>
        <source>Kecmish:</source>
        <translation>Keçmiş:</translation>
    </message>
    <message>
        <source>Acar sozler:</source>
        <translation>Açar sözlər:</translation>
    </message>
    <message>
        <source>Arxiv Boshdur!</source>
        <translation>Arxiv boşdur!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Məlumat</translation>
    </message>
    <message>
        <source>Bu unvan acila bilmez: %1</source>
        <translation>Bu ünvan açıla bilmir: %1</translation>
    </message>
    <message>
        <source>%1: cannot create the directory</source>
        <translation>%1: qovluq yaradıla bilmədi</translation>
    </message>
    <message>
        <source>UIN 0 cannot be stored</source>
        <translation>UIN 0 saxlanıla bilməz</translation>
    </message>
    <message>
        <source>Not a UIN: &quot;%1&quot;</source>
        <translation>UIN deyil: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;not specified&gt;</source>
        <translation>&lt;göstərilməyib&gt;</translation>
    </message>
    <message>
        <source>&lt;not published&gt;</source>
        <translation>&lt;gizlidir&gt;</translation>
    </message>
    <message>
        <source>serverdəki siyahıda yoxdur</source>
        <translation>serverdəki siyahıda yoxdur</translation>
    </message>
    <message>
        <source>artıq siyahıdadır</source>
        <translation>artıq siyahıdadır</translation>
    </message>
    <message>
        <source>server qəbul etmədi</source>
        <translation>server qəbul etmədi</translation>
    </message>
    <message>
        <source>siyahı doludur</source>
        <translation>siyahı doludur</translation>
    </message>
    <message>
        <source>bu siyahıya ICQ əlaqəsi əlavə olunmur</source>
        <translation>bu siyahıya ICQ əlaqəsi əlavə olunmur</translation>
    </message>
    <message>
        <source>icazə tələb olunur</source>
        <translation>icazə tələb olunur</translation>
    </message>
    <message>
        <source>server kodu %1</source>
        <translation>server kodu %1</translation>
    </message>
    <message>
        <source>Serverdəki siyahı dəyişmədi (%1): %2</source>
        <translation>Serverdəki siyahı dəyişmədi (%1): %2</translation>
    </message>
    <message>
        <source>Online/Qoshul</source>
        <translation>Onlayn</translation>
    </message>
    <message>
        <source>DND (Narahat Etma)</source>
        <translation>Narahat etməyin</translation>
    </message>
    <message>
        <source>N/A (Uzanan Away)</source>
        <translation>N/A (uzun müddət yoxam)</translation>
    </message>
    <message>
        <source>Privacy (Gorsenmirem)</source>
        <translation>Görünməz</translation>
    </message>
    <message>
        <source>Occupied (Vacib Msgs)</source>
        <translation>Məşğul (yalnız vacib mesajlar)</translation>
    </message>
    <message>
        <source>Chat Isteyirem</source>
        <translation>Söhbətə hazıram</translation>
    </message>
    <message>
        <source>Fayl xetasi: %1</source>
        <translation>Fayl xətası: %1</translation>
    </message>
    <message>
        <source>Əlavə et</source>
        <translation>Əlavə et</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>Fayl yazıla bilmədi</translation>
    </message>
    <message>
        <source>Not a readable icon file</source>
        <translation>Oxuna bilən ikon faylı deyil</translation>
    </message>
    <message>
        <source>Icon #%1 is missing</source>
        <translation>%1 nömrəli ikon yoxdur</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Onlayn</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Görünməz</translation>
    </message>
    <message>
        <source>FFC</source>
        <translation>Söhbətə hazır</translation>
    </message>
    <message>
        <source>Azərbaycanca</source>
        <translation>Azərbaycanca</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Naməlum</translation>
    </message>
    <message>
        <source>GTM %1%2:%3</source>
        <translation>GMT %1%2:%3</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Ləqəb</translation>
    </message>
    <message>
        <source>Soyad</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>UIN</source>
        <translation>UIN</translation>
    </message>
    <message>
        <source>Cins/Yaø</source>
        <translation>Cins/Yaş</translation>
    </message>
    <message>
        <source>Avtorizasiya</source>
        <translation>Avtorizasiya</translation>
    </message>
    <message>
        <source>60 and above</source>
        <translation>60 və yuxarı</translation>
    </message>
    <message>
        <source>Iconlar yuklenmedi. Proqram ishlemeyecek!</source>
        <translation>İkonlar yüklənmədi. Proqram işləməyəcək!</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>ABŞ</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusiya</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Misir</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Cənubi Afrika</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Yunanıstan</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niderland</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belçika</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Fransa</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>İspaniya</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Macarıstan</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>İtaliya</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumıniya</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>İsveçrə</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Çexiya</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Avstriya</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Böyük Britaniya</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveç</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polşa</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Almaniya</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksika</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Braziliya</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Çili</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbiya</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venesuela</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malayziya</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Avstraliya</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>İndoneziya</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippin</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Yeni Zelandiya</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Sinqapur</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailand</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Yaponiya</translation>
    </message>
    <message>
        <source>Korea (Republic of)</source>
        <translation>Koreya Respublikası</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vyetnam</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Çin</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkiyə</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Hindistan</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Əfqanıstan</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Şri-Lanka</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanma</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>İran</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Angilya</translation>
    </message>
    <message>
        <source>Antigua</source>
        <translation>Antiqua</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Baham adaları</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermud adaları</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britaniya Virgin adaları</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kayman adaları</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikan Respublikası</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Qrenada</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Yamayka</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Nevis</source>
        <translation>Nevis</translation>
    </message>
    <message>
        <source>St. Kitts</source>
        <translation>Sent-Kits</translation>
    </message>
    <message>
        <source>St. Vincent and the Grenadines</source>
        <translation>Sent-Vinsent və Qrenadinlər</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad və Tobaqo</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Törks və Kaykos adaları</translation>
    </message>
    <message>
        <source>Barbuda</source>
        <translation>Barbuda</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto-Riko</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sent-Lusiya</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>ABŞ Virgin adaları</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Mərakeş</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Əlcəzair</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunis</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Liviya</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Qambiya</translation>
    </message>
    <message>
        <source>Senegal Republic</source>
        <translation>Seneqal Respublikası</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mavritaniya</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Qvineya</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Kot-d&apos;İvuar</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina-Faso</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Toqo</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mavriki</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberiya</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Syerra-Leone</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Qana</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeriya</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Çad</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Mərkəzi Afrika Respublikası</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>Cape Verde Islands</source>
        <translation>Kabo-Verde adaları</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>San-Tome və Prinsipi</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvatorial Qvineya</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Qabon</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Konqo</translation>
    </message>
    <message>
        <source>Dem. Rep. of the Congo</source>
        <translation>Konqo Demokratik Respublikası</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Anqola</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Qvineya-Bisau</translation>
    </message>
    <message>
        <source>Diego Garcia</source>
        <translation>Dieqo-Qarsiya</translation>
    </message>
    <message>
        <source>Ascension Island</source>
        <translation>Askenson adası</translation>
    </message>
    <message>
        <source>Seychelle Islands</source>
        <translation>Seyşel adaları</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Efiopiya</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Cibuti</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Keniya</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzaniya</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uqanda</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambiya</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madaqaskar</translation>
    </message>
    <message>
        <source>Reunion Island</source>
        <translation>Reyunyon adası</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibiya</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malavi</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsvana</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svazilend</translation>
    </message>
    <message>
        <source>Mayotte Island</source>
        <translation>Mayotta adası</translation>
    </message>
    <message>
        <source>St. Helena</source>
        <translation>Müqəddəs Yelena adası</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreya</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Faeroe Islands</source>
        <translation>Farer adaları</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Qrenlandiya</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Cəbəllütariq</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portuqaliya</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lüksemburq</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>İrlandiya</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>İslandiya</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albaniya</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kipr</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandiya</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bolqarıstan</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latviya</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estoniya</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Ermənistan</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San-Marino</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrayna</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Yuqoslaviya</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Xorvatiya</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Sloveniya</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosniya və Herseqovina</translation>
    </message>
    <message>
        <source>F.Y.R.O.M. (Former Yugoslav Republic of Macedonia)</source>
        <translation>Makedoniya (keçmiş Yuqoslaviya Respublikası)</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Folklend adaları</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Beliz</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Qvatemala</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaraqua</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kosta-Rika</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>St. Pierre and Miquelon</source>
        <translation>Sen-Pyer və Mikelon</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Qvadelupa</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Boliviya</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Qayana</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Fransa Qvianası</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraqvay</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinika</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruqvay</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Niderland Antil adaları</translation>
    </message>
    <message>
        <source>Saipan Island</source>
        <translation>Saypan adası</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Quam</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Milad adası</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Bruney</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Yeni Qvineya</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonqa</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomon adaları</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Fiji Islands</source>
        <translation>Fici adaları</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Uollis və Futuna adaları</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kuk adaları</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerika Samoası</translation>
    </message>
    <message>
        <source>Western Samoa</source>
        <translation>Qərbi Samoa</translation>
    </message>
    <message>
        <source>Kiribati Republic</source>
        <translation>Kiribati Respublikası</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Yeni Kaledoniya</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Fransa Polineziyası</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Micronesia, Federated States of</source>
        <translation>Mikroneziya Federativ Ştatları</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marşall adaları</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Qazaxıstan</translation>
    </message>
    <message>
        <source>Kyrgyz Republic</source>
        <translation>Qırğız Respublikası</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tacikistan</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Türkmənistan</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Özbəkistan</translation>
    </message>
    <message>
        <source>International Freephone Service</source>
        <translation>Beynəlxalq pulsuz zəng xidməti</translation>
    </message>
    <message>
        <source>Korea (North)</source>
        <translation>Koreya (Şimali)</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Honkonq</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makao</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kamboca</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>INMARSAT</source>
        <translation>INMARSAT</translation>
    </message>
    <message>
        <source>INMARSAT (Atlantic-East)</source>
        <translation>INMARSAT (Atlantik okeanı, şərq)</translation>
    </message>
    <message>
        <source>INMARSAT (Pacific)</source>
        <translation>INMARSAT (Sakit okean)</translation>
    </message>
    <message>
        <source>INMARSAT (Indian)</source>
        <translation>INMARSAT (Hind okeanı)</translation>
    </message>
    <message>
        <source>INMARSAT (Atlantic-West)</source>
        <translation>INMARSAT (Atlantik okeanı, qərb)</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Banqladeş</translation>
    </message>
    <message>
        <source>Taiwan, Republic of China</source>
        <translation>Tayvan, Çin Respublikası</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldiv adaları</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Livan</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>İordaniya</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Suriya</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>İraq</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Küveyt</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Səudiyyə Ərəbistanı</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yəmən</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Birləşmiş Ərəb Əmirlikləri</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>İsrail</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bəhreyn</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qətər</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Monqolustan</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azərbaycan</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gürcüstan</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komor adaları</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lixtenşteyn</translation>
    </message>
    <message>
        <source>Slovak Republic</source>
        <translation>Slovakiya</translation>
    </message>
    <message>
        <source>Guantanamo Bay</source>
        <translation>Quantanamo körfəzi</translation>
    </message>
    <message>
        <source>French Antilles</source>
        <translation>Fransa Antil adaları</translation>
    </message>
    <message>
        <source>Cocos-Keeling Islands</source>
        <translation>Kokos (Kilinq) adaları</translation>
    </message>
    <message>
        <source>Rota Island</source>
        <translation>Rota adası</translation>
    </message>
    <message>
        <source>Tinian Island</source>
        <translation>Tinian adası</translation>
    </message>
    <message>
        <source>Australian Antarctic Territory</source>
        <translation>Avstraliya Antarktika ərazisi</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk adası</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Ərəb</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bxocpuri</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bolqar</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birma</translation>
    </message>
    <message>
        <source>Cantonese</source>
        <translation>Kanton</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalan</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çin</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Xorvat</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çex</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderland</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Eston</translation>
    </message>
    <message>
        <source>Farci</source>
        <translation>Farsi</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransız</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Qael</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alman</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunan</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>İvrit</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hind</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macar</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>İsland</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>İndoneziya</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyan</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Yapon</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Kxmer</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreya</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latış</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveç</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polyak</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuqal</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumın</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rus</translation>
    </message>
    <message>
        <source>Serbo-Croatian</source>
        <translation>Serb-xorvat</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloven</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspan</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Taqaloq</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatar</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tay</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrayna</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vyetnam</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>İdiş</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosniya</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Fars</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Alban</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Erməni</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Pəncabi</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Çamorro</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Monqol</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Tayvan</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedon</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Uels</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azərbaycan</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kürd</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Qucarati</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Belorussian</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Academic</source>
        <translation>Akademik sahə</translation>
    </message>
    <message>
        <source>Administrative</source>
        <translation>İnzibati iş</translation>
    </message>
    <message>
        <source>Art/Entertainment</source>
        <translation>İncəsənət/Əyləncə</translation>
    </message>
    <message>
        <source>College Student</source>
        <translation>Kollec tələbəsi</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Kompüterlər</translation>
    </message>
    <message>
        <source>Community &amp; Social</source>
        <translation>İctimai və sosial sahə</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Təhsil</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Mühəndislik</translation>
    </message>
    <message>
        <source>Financial Services</source>
        <translation>Maliyyə xidmətləri</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Dövlət idarəçiliyi</translation>
    </message>
    <message>
        <source>High School Student</source>
        <translation>Orta məktəb şagirdi</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ev təsərrüfatı</translation>
    </message>
    <message>
        <source>ICQ - Providing Help</source>
        <translation>ICQ - yardım göstərilməsi</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Hüquq</translation>
    </message>
    <message>
        <source>Managerial</source>
        <translation>Rəhbər vəzifə</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>İstehsalat</translation>
    </message>
    <message>
        <source>Medical/Health</source>
        <translation>Tibb/Səhiyyə</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>İncəsənət</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Avtomobillər</translation>
    </message>
    <message>
        <source>Celebrity Fans</source>
        <translation>Məşhurların pərəstişkarları</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Kolleksiyalar</translation>
    </message>
    <message>
        <source>Culture &amp; Literature</source>
        <translation>Mədəniyyət və ədəbiyyat</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitnes</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Oyunlar</translation>
    </message>
    <message>
        <source>Hobbies</source>
        <translation>Hobbilər</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>İnternet</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Həyat tərzi</translation>
    </message>
    <message>
        <source>Movies/TV</source>
        <translation>Kino/Televiziya</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musiqi</translation>
    </message>
    <message>
        <source>Outdoor Activities</source>
        <translation>Açıq havada istirahət</translation>
    </message>
    <message>
        <source>Parenting</source>
        <translation>Uşaq tərbiyəsi</translation>
    </message>
    <message>
        <source>Pets/Animals</source>
        <translation>Ev heyvanları/Heyvanlar</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Din</translation>
    </message>
    <message>
        <source>Science/Technology</source>
        <translation>Elm/Texnologiya</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Bacarıqlar</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>İdman</translation>
    </message>
    <message>
        <source>Web Design</source>
        <translation>Veb-dizayn</translation>
    </message>
    <message>
        <source>Nature and Environment</source>
        <translation>Təbiət və ətraf mühit</translation>
    </message>
    <message>
        <source>News &amp; Media</source>
        <translation>Xəbərlər və media</translation>
    </message>
    <message>
        <source>Business &amp; Economy</source>
        <translation>Biznes və iqtisadiyyat</translation>
    </message>
    <message>
        <source>Mystics</source>
        <translation>Mistika</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Səyahət</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomiya</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Kosmos</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Geyim</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Əyləncə məclisləri</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Qadınlar</translation>
    </message>
    <message>
        <source>Social science</source>
        <translation>İctimai elmlər</translation>
    </message>
    <message>
        <source>60&apos;s</source>
        <translation>60-cı illər</translation>
    </message>
    <message>
        <source>70&apos;s</source>
        <translation>70-ci illər</translation>
    </message>
    <message>
        <source>80&apos;s</source>
        <translation>80-ci illər</translation>
    </message>
    <message>
        <source>50&apos;s</source>
        <translation>50-ci illər</translation>
    </message>
    <message>
        <source>Finance and corporate</source>
        <translation>Maliyyə və korporativ sahə</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Əyləncə</translation>
    </message>
    <message>
        <source>Consumer electronics</source>
        <translation>Məişət elektronikası</translation>
    </message>
    <message>
        <source>Retail stores</source>
        <translation>Pərakəndə mağazalar</translation>
    </message>
    <message>
        <source>Health and beauty</source>
        <translation>Sağlamlıq və gözəllik</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Household products</source>
        <translation>Məişət malları</translation>
    </message>
    <message>
        <source>Mail order catalog</source>
        <translation>Poçtla sifariş kataloqları</translation>
    </message>
    <message>
        <source>Business services</source>
        <translation>Biznes xidmətləri</translation>
    </message>
    <message>
        <source>Audio and visual</source>
        <translation>Audio və video</translation>
    </message>
    <message>
        <source>Sporting and athletic</source>
        <translation>İdman və atletika</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Nəşriyyat</translation>
    </message>
    <message>
        <source>Home automation</source>
        <translation>Ev avtomatlaşdırması</translation>
    </message>
    <message>
        <source>Elementary School</source>
        <translation>İbtidai məktəb</translation>
    </message>
    <message>
        <source>High School</source>
        <translation>Orta məktəb</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Kollec</translation>
    </message>
    <message>
        <source>University</source>
        <translation>Universitet</translation>
    </message>
    <message>
        <source>Military</source>
        <translation>Hərbi xidmət</translation>
    </message>
    <message>
        <source>Past Work Place</source>
        <translation>Keçmiş iş yeri</translation>
    </message>
    <message>
        <source>Past Organization</source>
        <translation>Keçmiş təşkilat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Digər</translation>
    </message>
    <message>
        <source>Alumni Org.</source>
        <translation>Məzunlar təşkilatı</translation>
    </message>
    <message>
        <source>Charity Org.</source>
        <translation>Xeyriyyə təşkilatı</translation>
    </message>
    <message>
        <source>Club/Social Org.</source>
        <translation>Klub/İctimai təşkilat</translation>
    </message>
    <message>
        <source>Community Org.</source>
        <translation>İcma təşkilatı</translation>
    </message>
    <message>
        <source>Cultural Org.</source>
        <translation>Mədəniyyət təşkilatı</translation>
    </message>
    <message>
        <source>Fan Clubs</source>
        <translation>Fan-klublar</translation>
    </message>
    <message>
        <source>Fraternity/Sorority</source>
        <translation>Tələbə qardaşlığı/bacılığı</translation>
    </message>
    <message>
        <source>Hobbyists Org.</source>
        <translation>Həvəskarlar təşkilatı</translation>
    </message>
    <message>
        <source>International Org.</source>
        <translation>Beynəlxalq təşkilat</translation>
    </message>
    <message>
        <source>Nature and Environment Org.</source>
        <translation>Təbiəti mühafizə təşkilatı</translation>
    </message>
    <message>
        <source>Professional Org.</source>
        <translation>Peşəkar təşkilat</translation>
    </message>
    <message>
        <source>Scientific/Technical Org.</source>
        <translation>Elmi/Texniki təşkilat</translation>
    </message>
    <message>
        <source>Self Improvement Group</source>
        <translation>Özünütəkmilləşdirmə qrupu</translation>
    </message>
    <message>
        <source>Spiritual/Religious Org.</source>
        <translation>Mənəvi/Dini təşkilat</translation>
    </message>
    <message>
        <source>Sports Org.</source>
        <translation>İdman təşkilatı</translation>
    </message>
    <message>
        <source>Support Org.</source>
        <translation>Dəstək təşkilatı</translation>
    </message>
    <message>
        <source>Trade and Business Org.</source>
        <translation>Ticarət və biznes təşkilatı</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Həmkarlar ittifaqı</translation>
    </message>
    <message>
        <source>Volunteer Org.</source>
        <translation>Könüllülər təşkilatı</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ümumi</translation>
    </message>
    <message>
        <source>Romance</source>
        <translation>Romantika</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Tələbələr</translation>
    </message>
    <message>
        <source>20 something</source>
        <translation>20-29 yaş</translation>
    </message>
    <message>
        <source>30 something</source>
        <translation>30-39 yaş</translation>
    </message>
    <message>
        <source>40 something</source>
        <translation>40-49 yaş</translation>
    </message>
    <message>
        <source>50+</source>
        <translation>50+</translation>
    </message>
    <message>
        <source>Man requesting woman</source>
        <translation>Kişi qadın axtarır</translation>
    </message>
    <message>
        <source>Woman requesting man</source>
        <translation>Qadın kişi axtarır</translation>
    </message>
    <message>
        <source>English</source>
        <comment>language&apos;s own name</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>velmo::TAddByUinForm</name>
    <message>
        <source>UIN ilə əlavə et</source>
        <translation>UIN ilə əlavə et</translation>
    </message>
    <message>
        <source>&amp;Davam</source>
        <translation>&amp;Davam</translation>
    </message>
    <message>
        <source>&amp;Ləğv et</source>
        <translation>&amp;Ləğv et</translation>
    </message>
    <message>
        <source>UIN:</source>
        <translation>UIN:</translation>
    </message>
    <message>
        <source>Ləqəb:</source>
        <translation>Ləqəb:</translation>
    </message>
    <message>
        <source>Ləqəb kataloqdan soruşulur...</source>
        <translation>Ləqəb kataloqdan soruşulur...</translation>
    </message>
</context>
<context>
    <name>velmo::TMainForm</name>
    <message>
        <source>F9: status, F10: menyu</source>
        <translation>F9: status, F10: menyu</translation>
    </message>
    <message>
        <source>Qrupa köçür</source>
        <translation>Qrupa köçür</translation>
    </message>
    <message>
        <source>Yeni qrup...</source>
        <translation>Yeni qrup...</translation>
    </message>
    <message>
        <source>Qrupun adını dəyiş...</source>
        <translation>Qrupun adını dəyiş...</translation>
    </message>
    <message>
        <source>Qrupu sil</source>
        <translation>Qrupu sil</translation>
    </message>
    <message>
        <source>Oflayn kontaktları gizlət</source>
        <translation>Oflayn kontaktları gizlət</translation>
    </message>
    <message>
        <source>Qrupun adı:</source>
        <translation>Qrupun adı:</translation>
    </message>
    <message>
        <source>Qrup</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>«%1» adlı qrup artıq var.</source>
        <translation>«%1» adlı qrup artıq var.</translation>
    </message>
    <message>
        <source>Yeni qrup</source>
        <translation>Yeni qrup</translation>
    </message>
    <message>
        <source>Qrupun adını dəyiş</source>
        <translation>Qrupun adını dəyiş</translation>
    </message>
    <message>
        <source>Sonuncu qrup silinə bilməz.</source>
        <translation>Sonuncu qrup silinə bilməz.</translation>
    </message>
    <message>
        <source>«%1» qrupu silinsin? İçindəki kontaktlar «%2» qrupuna keçəcək.</source>
        <translation>«%1» qrupu silinsin? İçindəki kontaktlar «%2» qrupuna keçəcək.</translation>
    </message>
</context>
<context>
    <name>velmo::TOptionsForm</name>
    <message>
        <source>Sistemin dili</source>
        <translation>Sistemin dili</translation>
    </message>
    <message>
        <source>Dil:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Dil proqram yenidən açılanda dəyişir.</source>
        <translation>Dil proqram yenidən açılanda dəyişir.</translation>
    </message>
    <message>
        <source>Yazdığımı əlaqəyə bildir</source>
        <translation>Yazdığımı əlaqəyə bildir</translation>
    </message>
</context>
<context>
    <name>velmo::TPktDumpForm</name>
    <message>
        <source>Peer %1</source>
        <translation>Həmsöhbət %1</translation>
    </message>
</context>
<context>
    <name>velmo::TSession</name>
    <message>
        <source>Ümumi</source>
        <translation>Ümumi</translation>
    </message>
</context>
<context>
    <name>velmo::TTypingLine</name>
    <message>
        <source>%1 yazır...</source>
        <translation>%1 yazır...</translation>
    </message>
</context>
<context>
    <name>velmo::TTypingMarks</name>
    <message>
        <source> yazır...</source>
        <translation> yazır...</translation>
    </message>
</context>
</TS>
