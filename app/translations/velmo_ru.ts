<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="az">
<context>
    <name>Velmo</name>
    <message>
        <source>Qeydiyyat...</source>
        <translation>Регистрация...</translation>
    </message>
    <message>
        <source>Yeni UIN Parolunuz:</source>
        <translation>Пароль нового UIN:</translation>
    </message>
    <message>
        <source>Yenidÿn parolu yaz:</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <source>&amp;Qeydiyyat</source>
        <translation>&amp;Зарегистрировать</translation>
    </message>
    <message>
        <source>Parollari Yoxlayin!</source>
        <translation>Проверьте пароли!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Serverin cavabı gözlənilir...</source>
        <translation>Ожидание ответа сервера...</translation>
    </message>
    <message>
        <source>Parolu Dayishmak</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Bu prosesi yerinÿ yetirmÿk ö÷öí siz online rejimdÿ olmalûñûíûç.</source>
        <translation>Для этого нужно быть в сети.</translation>
    </message>
    <message>
        <source>Parol:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Yeni parol:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Yenidÿn yeni parol:</source>
        <translation>Повторите новый пароль:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Parollar Uygunlashmir!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>UIN Sil...</source>
        <translation>Удалить UIN...</translation>
    </message>
    <message>
        <source>&amp;Davam Et</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Offline statusda bu emeliyyat alinmir.</source>
        <translation>В режиме «Не в сети» это недоступно.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ad (Lÿãÿá):</source>
        <translation>Имя (ник):</translation>
    </message>
    <message>
        <source>  Xöñóñèééÿòëÿğ</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Gşíäÿğ </source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Ñÿí ßëàâÿ Åäèëäèí</source>
        <translation>Вас добавили</translation>
    </message>
    <message>
        <source>Autorizasiya istÿ</source>
        <translation>Запросить авторизацию</translation>
    </message>
    <message>
        <source> Autorizasiya istÿ </source>
        <translation>Запрос авторизации</translation>
    </message>
    <message>
        <source>Please authorize my request and add me to <byte value="xd"/>
your contact list.</source>
        <translation>Пожалуйста, подтвердите запрос и добавьте меня <byte value="xd"/>
в свой список контактов.</translation>
    </message>
    <message>
        <source>&amp;ßëàâÿ Åò</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;×ûõûø</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>%1: away-message</source>
        <translation>%1: сообщение «Отошёл»</translation>
    </message>
    <message>
        <source>%1: adv-away-message</source>
        <translation>%1: сообщение статуса</translation>
    </message>
    <message>
        <source>&amp;Baüëà</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Server elaqeni kesdi</source>
        <translation>Сервер разорвал соединение</translation>
    </message>
    <message>
        <source>Bu UIN ile bashqa yerden qoshuldular</source>
        <translation>С этим UIN вошли из другого места</translation>
    </message>
    <message>
        <source>olcusu %1 bayt, qeydlere bolunmur</source>
        <translation>размер %1 байт не делится на записи</translation>
    </message>
    <message>
        <source>qeyd %1, %2</source>
        <translation>запись %1, %2</translation>
    </message>
    <message>
        <source>Saglam elaqeler saxlanildi: %1.</source>
        <translation>Сохранено целых контактов: %1.</translation>
    </message>
    <message>
        <source>Sohbet: %1 (%2)</source>
        <translation>Беседа: %1 (%2)</translation>
    </message>
    <message>
        <source>Sohbet: %1</source>
        <translation>Беседа: %1</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Я</translation>
    </message>
    <message>
        <source>&amp;Gşndÿr</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>&amp;Baüla</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Fayl zedelenib (%1). Kenara qoyuldu: %2. %3</source>
        <translation>Файл повреждён (%1). Он отложен: %2. %3</translation>
    </message>
    <message>
        <source>Fayl zedelenib (%1) ve kenara qoyula bilmedi: %2. %3</source>
        <translation>Файл повреждён (%1), и его не удалось отложить: %2. %3</translation>
    </message>
    <message>
        <source>Liste elave olundunuz...</source>
        <translation>Вас добавили в список...</translation>
    </message>
    <message>
        <source>Autorizasiyaya icaze...</source>
        <translation>Авторизация разрешена...</translation>
    </message>
    <message>
        <source>Ac</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Length of incoming packet exceeds maximum supported by protocol</source>
        <translation>Размер входящего пакета превышает допустимый протоколом</translation>
    </message>
    <message>
        <source>Could not initialize connection through HTTP proxy, please retry</source>
        <translation>Не удалось установить соединение через HTTP-прокси, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Received malformed packet</source>
        <translation>Получен неверный пакет</translation>
    </message>
    <message>
        <source>Could not add user for sending/receiving files</source>
        <translation>Не удалось добавить пользователя для передачи файлов</translation>
    </message>
    <message>
        <source>Received malformed login packet</source>
        <translation>Получен неверный пакет входа</translation>
    </message>
    <message>
        <source>Bad password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Too often logins</source>
        <translation>Слишком частые входы в сеть, подождите</translation>
    </message>
    <message>
        <source>Cannot establish direct connection because remote client uses unknown proxy type</source>
        <translation>Невозможно установить прямое соединение: у собеседника неизвестный тип прокси</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Could not send data</source>
        <translation>Не удалось отправить данные</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Не удалось найти адрес хоста</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Could not receive data</source>
        <translation>Не удалось получить данные</translation>
    </message>
    <message>
        <source>Could not create stream socket</source>
        <translation>Не удалось создать сокет</translation>
    </message>
    <message>
        <source>SOCKS4 server cannot connect to remote server</source>
        <translation>SOCKS4-сервер не может подключиться к удалённому серверу</translation>
    </message>
    <message>
        <source>Auth methods are not supported by SOCKS5 server</source>
        <translation>SOCKS5-сервер не поддерживает эти способы входа</translation>
    </message>
    <message>
        <source>SOCKS5 server cannot authenticate</source>
        <translation>SOCKS5-сервер не принял имя и пароль</translation>
    </message>
    <message>
        <source>SOCKS5 server cannot connect to remote server</source>
        <translation>SOCKS5-сервер не может подключиться к удалённому серверу</translation>
    </message>
    <message>
        <source>Http proxy returned invalid status: </source>
        <translation>HTTP-прокси вернул неверный статус: </translation>
    </message>
    <message>
        <source>Http proxy buffer overflow</source>
        <translation>Переполнение буфера HTTP-прокси</translation>
    </message>
    <message>
        <source>Could not accept incoming client</source>
        <translation>Не удалось принять входящее соединение</translation>
    </message>
    <message>
        <source>Could not bind server</source>
        <translation>Не удалось занять порт сервера</translation>
    </message>
    <message>
        <source>Could not listen incoming connections</source>
        <translation>Не удалось ожидать входящие соединения</translation>
    </message>
    <message>
        <source>Could not open database files</source>
        <translation>Не удалось открыть файлы базы данных</translation>
    </message>
    <message>
        <source>Dat version not supported</source>
        <translation>Версия dat-файла не поддерживается</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>Connection reset</source>
        <translation>Соединение сброшено</translation>
    </message>
    <message>
        <source>&amp;Xususiyyetler...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Yeniden Cehd Et</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Bagla</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Diskde yer yoxdur</source>
        <translation>На диске нет места</translation>
    </message>
    <message>
        <source>Disk yalniz oxunur, yazmaq olmur</source>
        <translation>Диск только для чтения</translation>
    </message>
    <message>
        <source>Bu fayla yazmaga icaze yoxdur</source>
        <translation>Нет прав на запись в этот файл</translation>
    </message>
    <message>
        <source>Bu fayl deyil, qovluqdur</source>
        <translation>Это папка, а не файл</translation>
    </message>
    <message>
        <source>Yolda qovluq yerine fayl var</source>
        <translation>В пути вместо папки стоит файл</translation>
    </message>
    <message>
        <source>Faylin adi cox uzundur</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Fayl ve ya qovluq yoxdur</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <source>Arxiv: %1 (%2)</source>
        <translation>История: %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Axtar:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>SMS mobil telefonun bazasina gonderidi<byte value="xd"/>
Qaynaq: %1<byte value="xd"/>
Shebeke: %2<byte value="xd"/>
ID: %3<byte value="xd"/>
</source>
        <translation>SMS передано оператору мобильной связи<byte value="xd"/>
Источник: %1<byte value="xd"/>
Сеть: %2<byte value="xd"/>
ID: %3<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ve yaxin zamanda catdirilacaq!</source>
        <translation>и скоро будет доставлено!</translation>
    </message>
    <message>
        <source>ve catdirilmadi!</source>
        <translation>и не было доставлено!</translation>
    </message>
    <message>
        <source>SMS catdirilmadi. Sebeb: Sehv nomer ola biler...</source>
        <translation>SMS не доставлено. Возможно, неверный номер...</translation>
    </message>
    <message>
        <source>Tebrik Edirik! Yeni UIN : <byte value="xd"/>
%1</source>
        <translation>Поздравляем! Ваш новый UIN: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Server size yeni UIN vere bilmir, sebeb: siz tez-tez qeydiyyat olursunuz...</source>
        <translation>Сервер не может выдать новый UIN: вы регистрируетесь слишком часто...</translation>
    </message>
    <message>
        <source>Sizin UIN: %1 silindi!</source>
        <translation>Ваш UIN %1 удалён!</translation>
    </message>
    <message>
        <source>Server UIN sile bilmir, sebeb: siz duz parol yazmamisiniz...</source>
        <translation>Сервер не может удалить UIN: неверный пароль...</translation>
    </message>
    <message>
        <source>Parolunuz Dayishildi!</source>
        <translation>Ваш пароль изменён!</translation>
    </message>
    <message>
        <source>Server parolu deyishe bilmir...</source>
        <translation>Сервер не может сменить пароль...</translation>
    </message>
    <message>
        <source>%1: Liste elave olundunuz...</source>
        <translation>%1: вас добавили в список...</translation>
    </message>
    <message>
        <source>Siz liste elave olundunuz %1.</source>
        <translation>%1 добавил(а) вас в свой список.</translation>
    </message>
    <message>
        <source>%1: Autorizasiyaya icaze...</source>
        <translation>%1: авторизация разрешена...</translation>
    </message>
    <message>
        <source>Autorizasiyaya icaze verildi %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>%1 разрешил(а) авторизацию.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Siz autorizasiya aldiniz %1.</source>
        <translation>%1 авторизовал(а) вас.</translation>
    </message>
    <message>
        <source>Autorizasiya alindi %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Получена авторизация от %1.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Autosizasiya xususiyyyatlari...</source>
        <translation>Настройки авторизации...</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Autorizasiyaya duzeldildi!<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Теперь требуется авторизация!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Autorizasiyaya duzeldilmedi!<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Авторизация больше не требуется!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>User Haqda</source>
        <translation>О пользователе</translation>
    </message>
    <message>
        <source>Liste Elave Et</source>
        <translation>Добавить в список</translation>
    </message>
    <message>
        <source>&amp;Rÿdd Et</source>
        <translation>&amp;Отклонить</translation>
    </message>
    <message>
        <source>&amp;Ãÿáóë Åò</source>
        <translation>&amp;Принять</translation>
    </message>
    <message>
        <source>%1) Elave Et</source>
        <translation>%1) Добавить</translation>
    </message>
    <message>
        <source>Imtinanin Sebebi</source>
        <translation>Причина отказа</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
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
        <translation>Удалить %1 (%2) из списка контактов?</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>&amp;Mesaj Yaz</source>
        <translation>&amp;Написать сообщение</translation>
    </message>
    <message>
        <source>&amp;Web Sahifa Addresi (URL)</source>
        <translation>&amp;Адрес веб-страницы (URL)</translation>
    </message>
    <message>
        <source>&amp;Away-Mesajlari Oxu</source>
        <translation>&amp;Прочитать сообщение статуса</translation>
    </message>
    <message>
        <source>&amp;Istifadeci Haqda</source>
        <translation>&amp;О пользователе</translation>
    </message>
    <message>
        <source>&amp;Arxiv</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;Adini Dayishdir</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;SMS Gonder...</source>
        <translation>Отправить &amp;SMS...</translation>
    </message>
    <message>
        <source>&amp;Axtar/Tap...</source>
        <translation>&amp;Найти контакты...</translation>
    </message>
    <message>
        <source>UIN ilə əlavə et...</source>
        <translation>Добавить по UIN...</translation>
    </message>
    <message>
        <source>&amp;Manim Profilim...</source>
        <translation>&amp;Мои данные...</translation>
    </message>
    <message>
        <source>Sistem</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>&amp;Autorizasiyami Duzelt</source>
        <translation>&amp;Требовать авторизацию</translation>
    </message>
    <message>
        <source>&amp;Autorizasiyami Lagv Et</source>
        <translation>&amp;Не требовать авторизацию</translation>
    </message>
    <message>
        <source>&amp;Parolu Dayishdir...</source>
        <translation>Сменить &amp;пароль...</translation>
    </message>
    <message>
        <source>&amp;Yeni UIN Qeydiyatdan Kecir...</source>
        <translation>&amp;Зарегистрировать новый UIN...</translation>
    </message>
    <message>
        <source>&amp;UIN Lagv Et...</source>
        <translation>&amp;Удалить UIN...</translation>
    </message>
    <message>
        <source>&amp;Elaqe Listini Serverden Yukle</source>
        <translation>&amp;Загрузить список контактов с сервера</translation>
    </message>
    <message>
        <source>&amp;Paket Dump...</source>
        <translation>&amp;Дамп пакетов...</translation>
    </message>
    <message>
        <source>&amp;Komek</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Velmo Website</source>
        <translation>&amp;Сайт Velmo</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <source>&amp;Haqqinda...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Velmo - ICQ mesajlashma proqrami</source>
        <translation>Velmo - мессенджер ICQ</translation>
    </message>
    <message>
        <source>&amp;Cixis</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Gizlet/&amp;Goster</source>
        <translation>Скрыть/&amp;Показать</translation>
    </message>
    <message>
        <source>&amp;Menyu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>%1 oxunmamish mesaj</source>
        <translation>Непрочитанных сообщений: %1</translation>
    </message>
    <message>
        <source>Siyahıda olmayanlardan %1 mesaj (yalnız arxivdə)</source>
        <translation>Сообщений от не входящих в список: %1 (только в истории)</translation>
    </message>
    <message>
        <source>Qoshulur...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>ICQ - Qoshulur... </source>
        <translation>ICQ - Подключение... </translation>
    </message>
    <message>
        <source>Zahmat Olmasa Oz UIN ve Parolunuzu Xususiyyetler bolmesinde Qeyd Edesiz!</source>
        <translation>Пожалуйста, укажите свой UIN и пароль в параметрах!</translation>
    </message>
    <message>
        <source>Qoshulma Alinmadi!</source>
        <translation>Не удалось подключиться!</translation>
    </message>
    <message>
        <source>Qoshulma Alinmadi</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Yeniden qoshulma: %1</source>
        <translation>Повторное подключение в %1</translation>
    </message>
    <message>
        <source>İcazə gözlənilir</source>
        <translation>Ожидается авторизация</translation>
    </message>
    <message>
        <source>Xususiyyetler</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>ßëàãÿ Listi </source>
        <translation>Список контактов</translation>
    </message>
    <message>
        <source>Pÿncÿrÿ</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Øÿbÿkÿ</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Auto Away</source>
        <translation>Автоматический статус</translation>
    </message>
    <message>
        <source>Status Mesajlar</source>
        <translation>Сообщения статуса</translation>
    </message>
    <message>
        <source>Elaqÿ listindÿn alt giriø se÷in</source>
        <translation>Выберите подраздел в списке слева</translation>
    </message>
    <message>
        <source>Hÿmiøÿ gşğñÿí</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Baøëûã:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>ßñàñ ñÿùèôÿíè áàüëàäûãäà îíó ıizlÿt</source>
        <translation>Скрывать главное окно при закрытии</translation>
    </message>
    <message>
        <source> Shaffafliq (Ancaq Windows 2000/XP) </source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source> Gelen Mesajlar </source>
        <translation>Входящие сообщения</translation>
    </message>
    <message>
        <source>Tray-de gozlesin (pencere acilmasin)</source>
        <translation>Ждать в трее (не открывать окно)</translation>
    </message>
    <message>
        <source>Her elaqe ucun bir sohbet penceresi</source>
        <translation>Одно окно беседы на контакт</translation>
    </message>
    <message>
        <source>Ən çox açıq mesaj pəncərəsi:</source>
        <translation>Не больше открытых окон сообщений:</translation>
    </message>
    <message>
        <source>Mesajları yalnız əlaqə siyahısındakılardan qəbul et</source>
        <translation>Принимать сообщения только от контактов из списка</translation>
    </message>
    <message>
        <source>Sistemle birge basla</source>
        <translation>Запускать вместе с системой</translation>
    </message>
    <message>
        <source>Status seçəndə mesajını soruş</source>
        <translation>Спрашивать сообщение при выборе статуса</translation>
    </message>
    <message>
        <source>Sistemle birge baslama deyisdirilmedi:
%1</source>
        <translation>Не удалось изменить запуск вместе с системой:
%1</translation>
    </message>
    <message>
        <source>ßlaqÿ listini øÿffaf et</source>
        <translation>Сделать список контактов прозрачным</translation>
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
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Прокси-сервер:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>(adi 1080)</source>
        <translation>(обычно 1080)</translation>
    </message>
    <message>
        <source>Proxy autorizasiya istÿéÿí</source>
        <translation>Прокси требует авторизацию</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>proxy ilÿ hostname&apos;ëÿğè ùÿëë et</source>
        <translation>Разрешать имена хостов через прокси</translation>
    </message>
    <message>
        <source>Kod sehifesi:</source>
        <translation>Кодировка:</translation>
    </message>
    <message>
        <source>Birbaşa bağlantıları qəbul et</source>
        <translation>Принимать прямые соединения</translation>
    </message>
    <message>
        <source>(0: istənilən)</source>
        <translation>(0: любой)</translation>
    </message>
    <message>
        <source>UIN:</source>
        <translation>UIN:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Şifrə sistemin açar dəstəsində saxlanılır</source>
        <translation>Пароль хранится в связке ключей системы</translation>
    </message>
    <message>
        <source>Şifrə faylda saxlanılır</source>
        <translation>Пароль хранится в файле</translation>
    </message>
    <message>
        <source>Adi</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Baülantûíû saxla</source>
        <translation>Поддерживать соединение</translation>
    </message>
    <message>
        <source>Yeni UIN almaq (web sehife)</source>
        <translation>Получить новый UIN (веб-страница)</translation>
    </message>
    <message>
        <source>Parolu unutmusunuz?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Siz etdiyiniz dÿéèøèêëèêÿğèí yerninÿ yetirilmÿsi ö÷öí ICQ severÿ éåíèäÿí ãîøóëìàëûñûíûç.</source>
        <translation>Чтобы изменения вступили в силу, подключитесь к серверу ICQ заново.</translation>
    </message>
    <message>
        <source>Screensaver iøÿ döøÿí kimi Away statusunu al</source>
        <translation>Статус «Отошёл» при запуске заставки</translation>
    </message>
    <message>
        <source>WorkStation baüëû olduqda Away statusunu al</source>
        <translation>Статус «Отошёл» при блокировке экрана</translation>
    </message>
    <message>
        <source>Away statusunu al</source>
        <translation>Статус «Отошёл» после</translation>
    </message>
    <message>
        <source>N/A statusunu al</source>
        <translation>Статус «Недоступен» после</translation>
    </message>
    <message>
        <source>dÿãèãÿ aktiv olmadûqda</source>
        <translation>минут бездействия</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Отошёл</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Недоступен</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Не беспокоить</translation>
    </message>
    <message>
        <source>Free for chat</source>
        <translation>Готов поболтать</translation>
    </message>
    <message>
        <source>Use this message:</source>
        <translation>Использовать это сообщение:</translation>
    </message>
    <message>
        <source>%time% : hal hazûğêè vaxt, %date% : hal hazûğêè tarix</source>
        <translation>%time%: текущее время, %date%: сегодняшняя дата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Baüla</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tÿtbiq Et</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>PktDumpForm</source>
        <translation>Дамп пакетов</translation>
    </message>
    <message>
        <source>#</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>SNAC</source>
        <translation>SNAC</translation>
    </message>
    <message>
        <source>CMD</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Malformed frames: %1</source>
        <translation>Неверных кадров: %1</translation>
    </message>
    <message>
        <source>bayt %1</source>
        <translation>байт %1</translation>
    </message>
    <message>
        <source>%1 sahesi</source>
        <translation>поле %1</translation>
    </message>
    <message>
        <source>Mesaj: %1 (%2)</source>
        <translation>Сообщение: %1 (%2)</translation>
    </message>
    <message>
        <source>Mesaj: %1</source>
        <translation>Сообщение: %1</translation>
    </message>
    <message>
        <source>Qÿbul Olundu: %1</source>
        <translation>Получено: %1</translation>
    </message>
    <message>
        <source>&amp;Cavabla</source>
        <translation>&amp;Ответить</translation>
    </message>
    <message>
        <source>Gözləyən mesaj: %1</source>
        <translation>Ожидающих сообщений: %1</translation>
    </message>
    <message>
        <source>&amp;Növbəti</source>
        <translation>&amp;Следующее</translation>
    </message>
    <message>
        <source>Server cavab vermədi. Yenidən cəhd edin.</source>
        <translation>Сервер не ответил. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>%1 (%2) Yaz</source>
        <translation>Написать %1 (%2)</translation>
    </message>
    <message>
        <source>Hÿrf(lÿr): %1</source>
        <translation>Символов: %1</translation>
    </message>
    <message>
        <source>Ilkin xususiyyetler ishlenir.</source>
        <translation>Используются параметры по умолчанию.</translation>
    </message>
    <message>
        <source>SMS...</source>
        <translation>SMS...</translation>
    </message>
    <message>
        <source>Telefon N:</source>
        <translation>Номер телефона:</translation>
    </message>
    <message>
        <source>%1 character(s)</source>
        <translation>Символов: %1</translation>
    </message>
    <message>
        <source>&amp;Gşíäÿğ</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>You cannot perform this action when you are offline.</source>
        <translation>Это недоступно в режиме «Не в сети».</translation>
    </message>
    <message>
        <source>SMS Gşndÿrÿn:</source>
        <translation>SMS от:</translation>
    </message>
    <message>
        <source>Qaynaq: %1<byte value="xd"/>
<byte value="xd"/>
Text: %2</source>
        <translation>Источник: %1<byte value="xd"/>
<byte value="xd"/>
Текст: %2</translation>
    </message>
    <message>
        <source>%1: status mesajı</source>
        <translation>%1: сообщение статуса</translation>
    </message>
    <message>
        <source>Bu statusda gələn mesajlara cavab:</source>
        <translation>Ответ на сообщения в этом статусе:</translation>
    </message>
    <message>
        <source>Bir daha soruşma</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Ləğv et</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>URL Gonder</source>
        <translation>Отправить URL</translation>
    </message>
    <message>
        <source>URL Yaz:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Tÿsviri:</source>
        <translation>Описание:</translation>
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
        <translation>&amp;Открыть URL</translation>
    </message>
    <message>
        <source>Istifadeci Haqda</source>
        <translation>О пользователе</translation>
    </message>
    <message>
        <source>%1 Istifadeci Haqda</source>
        <translation>О пользователе %1</translation>
    </message>
    <message>
        <source>   ICQ   </source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>   Info  </source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>   Address   </source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>   Ish   </source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Maraq</source>
        <translation>Интересы</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Xarici IP:</source>
        <translation>Внешний IP:</translation>
    </message>
    <message>
        <source>Daxili IP:</source>
        <translation>Внутренний IP:</translation>
    </message>
    <message>
        <source>ICQ Versiya:</source>
        <translation>Версия ICQ:</translation>
    </message>
    <message>
        <source>Miranda IM Versiya:</source>
        <translation>Версия Miranda IM:</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>В сети с:</translation>
    </message>
    <message>
        <source>Ping:</source>
        <translation>Пинг:</translation>
    </message>
    <message>
        <source>Boødur:</source>
        <translation>Бездействует:</translation>
    </message>
    <message>
        <source>ICQ Website vasitÿsilÿ øÿxsi infomu dÿyiømÿk</source>
        <translation>Изменить свои данные на сайте ICQ</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Ник:</translation>
    </message>
    <message>
        <source>Ad:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Soyad:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Yash:</source>
        <translation>Возраст:</translation>
    </message>
    <message>
        <source>Cins:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Doghum tarixi:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>Mobil:</source>
        <translation>Мобильный:</translation>
    </message>
    <message>
        <source>Web sahifa:</source>
        <translation>Веб-страница:</translation>
    </message>
    <message>
        <source>Dil 1:</source>
        <translation>Язык 1:</translation>
    </message>
    <message>
        <source>Dil 2:</source>
        <translation>Язык 2:</translation>
    </message>
    <message>
        <source>Dil 3:</source>
        <translation>Язык 3:</translation>
    </message>
    <message>
        <source>Kuce:</source>
        <translation>Улица:</translation>
    </message>
    <message>
        <source>Sheher:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Rayon/Shtat:</source>
        <translation>Область/штат:</translation>
    </message>
    <message>
        <source>Olke:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Poct indeksi:</source>
        <translation>Почтовый индекс:</translation>
    </message>
    <message>
        <source>Saat qurshagi:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Vaxt:</source>
        <translation>Местное время:</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Faks:</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>Unvan:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Shirket:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Shobe:</source>
        <translation>Отдел:</translation>
    </message>
    <message>
        <source>Vezife:</source>
        <translation>Должность:</translation>
    </message>
    <message>
        <source>Pesha:</source>
        <translation>Профессия:</translation>
    </message>
    <message>
        <source> Pastlar </source>
        <translation>Прошлое</translation>
    </message>
    <message>
        <source> Maraq </source>
        <translation>Интересы</translation>
    </message>
    <message>
        <source> Haqqinda </source>
        <translation>О себе</translation>
    </message>
    <message>
        <source> Meyl </source>
        <translation>Организации</translation>
    </message>
    <message>
        <source>&amp;Indi Yenilÿ</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Yenilÿnir</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Server cavab vermədi</source>
        <translation>Сервер не ответил</translation>
    </message>
    <message>
        <source>&lt;error&gt;</source>
        <translation>&lt;ошибка&gt;</translation>
    </message>
    <message>
        <source>&lt;not supported&gt;</source>
        <translation>&lt;не поддерживается&gt;</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Sistem Mesaj...</source>
        <translation>Системное сообщение...</translation>
    </message>
    <message>
        <source>Axtar/Tap...</source>
        <translation>Поиск контактов...</translation>
    </message>
    <message>
        <source>ICQ nşìğÿ èëÿ àõòàğûø</source>
        <translation>Поиск по номеру ICQ</translation>
    </message>
    <message>
        <source>Email ilÿ àõòàğûø</source>
        <translation>Поиск по эл. почте</translation>
    </message>
    <message>
        <source>Ad ilÿ àõòàğûø</source>
        <translation>Поиск по имени</translation>
    </message>
    <message>
        <source>Tÿñàäöôè axtarûø</source>
        <translation>Случайный поиск</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Grup:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source> Tapilanlar </source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Baøãà &gt;&gt;</source>
        <translation>Расширенный &gt;&gt;</translation>
    </message>
    <message>
        <source>Axtar</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Axtarûr...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Axtarish Tamamlandi.</source>
        <translation>Поиск завершён.</translation>
    </message>
    <message>
        <source>Tapilmadi.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Axtarishda Sehv Var!</source>
        <translation>Ошибка поиска!</translation>
    </message>
    <message>
        <source>&amp;Liste Elave Et</source>
        <translation>&amp;Добавить в список</translation>
    </message>
    <message>
        <source>Liste Elave Et (%1)</source>
        <translation>Добавить в список (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Ancaq Onlineäÿ olan istifàäÿ÷èëÿğè tap</source>
        <translation>Искать только тех, кто в сети</translation>
    </message>
    <message>
        <source>Axtar!</source>
        <translation>Найти!</translation>
    </message>
    <message>
        <source>Qadûí</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Kiøi</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Dil:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Sahe:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Teshkilat:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Kecmish:</source>
        <translation>Прошлое:</translation>
    </message>
    <message>
        <source>Acar sozler:</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Arxiv Boshdur!</source>
        <translation>История пуста!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Bu unvan acila bilmez: %1</source>
        <translation>Не удаётся открыть адрес: %1</translation>
    </message>
    <message>
        <source>%1: cannot create the directory</source>
        <translation>%1: не удалось создать папку</translation>
    </message>
    <message>
        <source>UIN 0 cannot be stored</source>
        <translation>UIN 0 нельзя сохранить</translation>
    </message>
    <message>
        <source>Not a UIN: &quot;%1&quot;</source>
        <translation>Это не UIN: «%1»</translation>
    </message>
    <message>
        <source>&lt;not specified&gt;</source>
        <translation>&lt;не указано&gt;</translation>
    </message>
    <message>
        <source>&lt;not published&gt;</source>
        <translation>&lt;скрыто&gt;</translation>
    </message>
    <message>
        <source>serverdəki siyahıda yoxdur</source>
        <translation>нет в списке на сервере</translation>
    </message>
    <message>
        <source>artıq siyahıdadır</source>
        <translation>уже в списке</translation>
    </message>
    <message>
        <source>server qəbul etmədi</source>
        <translation>сервер отказал</translation>
    </message>
    <message>
        <source>siyahı doludur</source>
        <translation>список заполнен</translation>
    </message>
    <message>
        <source>bu siyahıya ICQ əlaqəsi əlavə olunmur</source>
        <translation>контакт ICQ нельзя добавить в этот список</translation>
    </message>
    <message>
        <source>icazə tələb olunur</source>
        <translation>требуется авторизация</translation>
    </message>
    <message>
        <source>server kodu %1</source>
        <translation>код сервера %1</translation>
    </message>
    <message>
        <source>Serverdəki siyahı dəyişmədi (%1): %2</source>
        <translation>Список на сервере не изменён (%1): %2</translation>
    </message>
    <message>
        <source>Online/Qoshul</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>DND (Narahat Etma)</source>
        <translation>Не беспокоить</translation>
    </message>
    <message>
        <source>N/A (Uzanan Away)</source>
        <translation>Недоступен</translation>
    </message>
    <message>
        <source>Privacy (Gorsenmirem)</source>
        <translation>Невидимый</translation>
    </message>
    <message>
        <source>Occupied (Vacib Msgs)</source>
        <translation>Занят (только срочные)</translation>
    </message>
    <message>
        <source>Chat Isteyirem</source>
        <translation>Готов поболтать</translation>
    </message>
    <message>
        <source>Fayl xetasi: %1</source>
        <translation>Ошибка файла: %1</translation>
    </message>
    <message>
        <source>Əlavə et</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>Not a readable icon file</source>
        <translation>Файл значков не читается</translation>
    </message>
    <message>
        <source>Icon #%1 is missing</source>
        <translation>Нет значка №%1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Невидимый</translation>
    </message>
    <message>
        <source>FFC</source>
        <translation>Готов поболтать</translation>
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
        <translation>Английский</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>GTM %1%2:%3</source>
        <translation>GMT %1%2:%3</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Ник</translation>
    </message>
    <message>
        <source>Soyad</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>UIN</source>
        <translation>UIN</translation>
    </message>
    <message>
        <source>Cins/Yaø</source>
        <translation>Пол/возраст</translation>
    </message>
    <message>
        <source>Avtorizasiya</source>
        <translation>Авторизация</translation>
    </message>
    <message>
        <source>60 and above</source>
        <translation>60 и старше</translation>
    </message>
    <message>
        <source>Iconlar yuklenmedi. Proqram ishlemeyecek!</source>
        <translation>Не удалось загрузить значки. Программа не может работать!</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>США</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Южная Африка</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греция</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Бельгия</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Венгрия</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румыния</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чехия</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Перу</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Колумбия</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Венесуэла</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Малайзия</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Индонезия</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Филиппины</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сингапур</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Таиланд</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Korea (Republic of)</source>
        <translation>Республика Корея</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Вьетнам</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Пакистан</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Афганистан</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шри-Ланка</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Мьянма</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Иран</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ангилья</translation>
    </message>
    <message>
        <source>Antigua</source>
        <translation>Антигуа</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Багамские Острова</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Барбадос</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Бермудские Острова</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Британские Виргинские острова</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Каймановы острова</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Доминика</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Доминиканская Республика</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Гренада</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ямайка</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Монтсеррат</translation>
    </message>
    <message>
        <source>Nevis</source>
        <translation>Невис</translation>
    </message>
    <message>
        <source>St. Kitts</source>
        <translation>Сент-Китс</translation>
    </message>
    <message>
        <source>St. Vincent and the Grenadines</source>
        <translation>Сент-Винсент и Гренадины</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Тринидад и Тобаго</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Острова Теркс и Кайкос</translation>
    </message>
    <message>
        <source>Barbuda</source>
        <translation>Барбуда</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуэрто-Рико</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Сент-Люсия</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>Виргинские острова (США)</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Марокко</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Алжир</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Тунис</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Ливия</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Гамбия</translation>
    </message>
    <message>
        <source>Senegal Republic</source>
        <translation>Республика Сенегал</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Мавритания</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Мали</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Гвинея</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Кот-д’Ивуар</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркина-Фасо</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Нигер</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Того</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Бенин</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Маврикий</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Либерия</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сьерра-Леоне</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Гана</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Нигерия</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Чад</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Центральноафриканская Республика</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Камерун</translation>
    </message>
    <message>
        <source>Cape Verde Islands</source>
        <translation>Острова Зелёного Мыса</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Сан-Томе и Принсипи</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Экваториальная Гвинея</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Габон</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <source>Dem. Rep. of the Congo</source>
        <translation>Демократическая Республика Конго</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Ангола</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Гвинея-Бисау</translation>
    </message>
    <message>
        <source>Diego Garcia</source>
        <translation>Диего-Гарсия</translation>
    </message>
    <message>
        <source>Ascension Island</source>
        <translation>Остров Вознесения</translation>
    </message>
    <message>
        <source>Seychelle Islands</source>
        <translation>Сейшельские Острова</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Судан</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Эфиопия</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Сомали</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Джибути</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кения</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Танзания</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Уганда</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Бурунди</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Мозамбик</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Замбия</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Мадагаскар</translation>
    </message>
    <message>
        <source>Reunion Island</source>
        <translation>Реюньон</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зимбабве</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Намибия</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Малави</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Лесото</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Ботсвана</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Свазиленд</translation>
    </message>
    <message>
        <source>Mayotte Island</source>
        <translation>Майотта</translation>
    </message>
    <message>
        <source>St. Helena</source>
        <translation>Остров Святой Елены</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Эритрея</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Аруба</translation>
    </message>
    <message>
        <source>Faeroe Islands</source>
        <translation>Фарерские острова</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Гренландия</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Гибралтар</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалия</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Люксембург</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ирландия</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Исландия</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албания</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Мальта</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Кипр</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финляндия</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгария</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Литва</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Эстония</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдова</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Армения</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Белоруссия</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Андорра</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Монако</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Сан-Марино</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Ватикан</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Югославия</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хорватия</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словения</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Босния и Герцеговина</translation>
    </message>
    <message>
        <source>F.Y.R.O.M. (Former Yugoslav Republic of Macedonia)</source>
        <translation>Македония (бывшая югославская республика)</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолклендские острова</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Белиз</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Гватемала</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Гондурас</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Никарагуа</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Коста-Рика</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Панама</translation>
    </message>
    <message>
        <source>St. Pierre and Miquelon</source>
        <translation>Сен-Пьер и Микелон</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Гаити</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Гваделупа</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Боливия</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Гайана</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Эквадор</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Французская Гвиана</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Парагвай</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Мартиника</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Суринам</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Уругвай</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Нидерландские Антильские острова</translation>
    </message>
    <message>
        <source>Saipan Island</source>
        <translation>Остров Сайпан</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Гуам</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Остров Рождества</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Бруней</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Науру</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Папуа — Новая Гвинея</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Тонга</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломоновы Острова</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Вануату</translation>
    </message>
    <message>
        <source>Fiji Islands</source>
        <translation>Острова Фиджи</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Палау</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Острова Уоллис и Футуна</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Острова Кука</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Ниуэ</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американское Самоа</translation>
    </message>
    <message>
        <source>Western Samoa</source>
        <translation>Западное Самоа</translation>
    </message>
    <message>
        <source>Kiribati Republic</source>
        <translation>Республика Кирибати</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Новая Каледония</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Тувалу</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Французская Полинезия</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Токелау</translation>
    </message>
    <message>
        <source>Micronesia, Federated States of</source>
        <translation>Федеративные Штаты Микронезии</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Маршалловы Острова</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Kyrgyz Republic</source>
        <translation>Киргизская Республика</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Таджикистан</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменистан</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Узбекистан</translation>
    </message>
    <message>
        <source>International Freephone Service</source>
        <translation>Международная служба бесплатных звонков</translation>
    </message>
    <message>
        <source>Korea (North)</source>
        <translation>Корея (Северная)</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Гонконг</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Макао</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Камбоджа</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Лаос</translation>
    </message>
    <message>
        <source>INMARSAT</source>
        <translation>INMARSAT</translation>
    </message>
    <message>
        <source>INMARSAT (Atlantic-East)</source>
        <translation>INMARSAT (Атлантика, восток)</translation>
    </message>
    <message>
        <source>INMARSAT (Pacific)</source>
        <translation>INMARSAT (Тихий океан)</translation>
    </message>
    <message>
        <source>INMARSAT (Indian)</source>
        <translation>INMARSAT (Индийский океан)</translation>
    </message>
    <message>
        <source>INMARSAT (Atlantic-West)</source>
        <translation>INMARSAT (Атлантика, запад)</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Бангладеш</translation>
    </message>
    <message>
        <source>Taiwan, Republic of China</source>
        <translation>Тайвань, Китайская Республика</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Мальдивы</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Ливан</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Иордания</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Сирия</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ирак</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудовская Аравия</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Йемен</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Оман</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Объединённые Арабские Эмираты</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Израиль</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Катар</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Бутан</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголия</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Непал</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Азербайджан</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Коморские Острова</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Лихтенштейн</translation>
    </message>
    <message>
        <source>Slovak Republic</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>Guantanamo Bay</source>
        <translation>Гуантанамо</translation>
    </message>
    <message>
        <source>French Antilles</source>
        <translation>Французские Антильские острова</translation>
    </message>
    <message>
        <source>Cocos-Keeling Islands</source>
        <translation>Кокосовые (Килинг) острова</translation>
    </message>
    <message>
        <source>Rota Island</source>
        <translation>Остров Рота</translation>
    </message>
    <message>
        <source>Tinian Island</source>
        <translation>Остров Тиниан</translation>
    </message>
    <message>
        <source>Australian Antarctic Territory</source>
        <translation>Австралийская антарктическая территория</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Остров Норфолк</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Бходжпури</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Бирманский</translation>
    </message>
    <message>
        <source>Cantonese</source>
        <translation>Кантонский</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Каталанский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Эсперанто</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Farci</source>
        <translation>Фарси</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Гэльский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Кхмерский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Лаосский</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Serbo-Croatian</source>
        <translation>Сербохорватский</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Сомалийский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Суахили</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Тагальский</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Татарский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Идиш</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Йоруба</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Боснийский</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албанский</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Армянский</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Панджаби</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Чаморро</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Монгольский</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>Мандаринский</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Тайваньский</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонский</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Синдхи</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Азербайджанский</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Курдский</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Гуджарати</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Тамильский</translation>
    </message>
    <message>
        <source>Belorussian</source>
        <translation>Белорусский</translation>
    </message>
    <message>
        <source>Academic</source>
        <translation>Академическая сфера</translation>
    </message>
    <message>
        <source>Administrative</source>
        <translation>Административная работа</translation>
    </message>
    <message>
        <source>Art/Entertainment</source>
        <translation>Искусство/развлечения</translation>
    </message>
    <message>
        <source>College Student</source>
        <translation>Студент колледжа</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Компьютеры</translation>
    </message>
    <message>
        <source>Community &amp; Social</source>
        <translation>Общественная и социальная сфера</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Инженерное дело</translation>
    </message>
    <message>
        <source>Financial Services</source>
        <translation>Финансовые услуги</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Государственное управление</translation>
    </message>
    <message>
        <source>High School Student</source>
        <translation>Школьник</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашнее хозяйство</translation>
    </message>
    <message>
        <source>ICQ - Providing Help</source>
        <translation>ICQ - помощь пользователям</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Право</translation>
    </message>
    <message>
        <source>Managerial</source>
        <translation>Руководящая должность</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>Производство</translation>
    </message>
    <message>
        <source>Medical/Health</source>
        <translation>Медицина/здравоохранение</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Искусство</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Автомобили</translation>
    </message>
    <message>
        <source>Celebrity Fans</source>
        <translation>Поклонники знаменитостей</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Коллекционирование</translation>
    </message>
    <message>
        <source>Culture &amp; Literature</source>
        <translation>Культура и литература</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Фитнес</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Hobbies</source>
        <translation>Хобби</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Movies/TV</source>
        <translation>Кино/ТВ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Outdoor Activities</source>
        <translation>Активный отдых</translation>
    </message>
    <message>
        <source>Parenting</source>
        <translation>Воспитание детей</translation>
    </message>
    <message>
        <source>Pets/Animals</source>
        <translation>Домашние питомцы/животные</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Религия</translation>
    </message>
    <message>
        <source>Science/Technology</source>
        <translation>Наука/техника</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Навыки</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <source>Web Design</source>
        <translation>Веб-дизайн</translation>
    </message>
    <message>
        <source>Nature and Environment</source>
        <translation>Природа и окружающая среда</translation>
    </message>
    <message>
        <source>News &amp; Media</source>
        <translation>Новости и СМИ</translation>
    </message>
    <message>
        <source>Business &amp; Economy</source>
        <translation>Бизнес и экономика</translation>
    </message>
    <message>
        <source>Mystics</source>
        <translation>Мистика</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Путешествия</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Астрономия</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Космос</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Одежда</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Вечеринки</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Женщины</translation>
    </message>
    <message>
        <source>Social science</source>
        <translation>Общественные науки</translation>
    </message>
    <message>
        <source>60&apos;s</source>
        <translation>60-е годы</translation>
    </message>
    <message>
        <source>70&apos;s</source>
        <translation>70-е годы</translation>
    </message>
    <message>
        <source>80&apos;s</source>
        <translation>80-е годы</translation>
    </message>
    <message>
        <source>50&apos;s</source>
        <translation>50-е годы</translation>
    </message>
    <message>
        <source>Finance and corporate</source>
        <translation>Финансы и корпорации</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Развлечения</translation>
    </message>
    <message>
        <source>Consumer electronics</source>
        <translation>Бытовая электроника</translation>
    </message>
    <message>
        <source>Retail stores</source>
        <translation>Розничные магазины</translation>
    </message>
    <message>
        <source>Health and beauty</source>
        <translation>Здоровье и красота</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>СМИ</translation>
    </message>
    <message>
        <source>Household products</source>
        <translation>Товары для дома</translation>
    </message>
    <message>
        <source>Mail order catalog</source>
        <translation>Каталоги товаров по почте</translation>
    </message>
    <message>
        <source>Business services</source>
        <translation>Деловые услуги</translation>
    </message>
    <message>
        <source>Audio and visual</source>
        <translation>Аудио и видео</translation>
    </message>
    <message>
        <source>Sporting and athletic</source>
        <translation>Спорт и атлетика</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Издательское дело</translation>
    </message>
    <message>
        <source>Home automation</source>
        <translation>Домашняя автоматизация</translation>
    </message>
    <message>
        <source>Elementary School</source>
        <translation>Начальная школа</translation>
    </message>
    <message>
        <source>High School</source>
        <translation>Средняя школа</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Колледж</translation>
    </message>
    <message>
        <source>University</source>
        <translation>Университет</translation>
    </message>
    <message>
        <source>Military</source>
        <translation>Военная служба</translation>
    </message>
    <message>
        <source>Past Work Place</source>
        <translation>Прежнее место работы</translation>
    </message>
    <message>
        <source>Past Organization</source>
        <translation>Прежняя организация</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Alumni Org.</source>
        <translation>Организация выпускников</translation>
    </message>
    <message>
        <source>Charity Org.</source>
        <translation>Благотворительная организация</translation>
    </message>
    <message>
        <source>Club/Social Org.</source>
        <translation>Клуб/общественная организация</translation>
    </message>
    <message>
        <source>Community Org.</source>
        <translation>Местная общественная организация</translation>
    </message>
    <message>
        <source>Cultural Org.</source>
        <translation>Культурная организация</translation>
    </message>
    <message>
        <source>Fan Clubs</source>
        <translation>Фан-клубы</translation>
    </message>
    <message>
        <source>Fraternity/Sorority</source>
        <translation>Студенческое братство/сестринство</translation>
    </message>
    <message>
        <source>Hobbyists Org.</source>
        <translation>Клуб по интересам</translation>
    </message>
    <message>
        <source>International Org.</source>
        <translation>Международная организация</translation>
    </message>
    <message>
        <source>Nature and Environment Org.</source>
        <translation>Природоохранная организация</translation>
    </message>
    <message>
        <source>Professional Org.</source>
        <translation>Профессиональная организация</translation>
    </message>
    <message>
        <source>Scientific/Technical Org.</source>
        <translation>Научно-техническая организация</translation>
    </message>
    <message>
        <source>Self Improvement Group</source>
        <translation>Группа самосовершенствования</translation>
    </message>
    <message>
        <source>Spiritual/Religious Org.</source>
        <translation>Духовная/религиозная организация</translation>
    </message>
    <message>
        <source>Sports Org.</source>
        <translation>Спортивная организация</translation>
    </message>
    <message>
        <source>Support Org.</source>
        <translation>Организация поддержки</translation>
    </message>
    <message>
        <source>Trade and Business Org.</source>
        <translation>Торгово-деловая организация</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Профсоюз</translation>
    </message>
    <message>
        <source>Volunteer Org.</source>
        <translation>Волонтёрская организация</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие темы</translation>
    </message>
    <message>
        <source>Romance</source>
        <translation>Романтика</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Студенты</translation>
    </message>
    <message>
        <source>20 something</source>
        <translation>20–29 лет</translation>
    </message>
    <message>
        <source>30 something</source>
        <translation>30–39 лет</translation>
    </message>
    <message>
        <source>40 something</source>
        <translation>40–49 лет</translation>
    </message>
    <message>
        <source>50+</source>
        <translation>50+</translation>
    </message>
    <message>
        <source>Man requesting woman</source>
        <translation>Мужчина ищет женщину</translation>
    </message>
    <message>
        <source>Woman requesting man</source>
        <translation>Женщина ищет мужчину</translation>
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
        <translation>Добавить по UIN</translation>
    </message>
    <message>
        <source>&amp;Davam</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Ləğv et</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>UIN:</source>
        <translation>UIN:</translation>
    </message>
    <message>
        <source>Ləqəb:</source>
        <translation>Ник:</translation>
    </message>
    <message>
        <source>Ləqəb kataloqdan soruşulur...</source>
        <translation>Запрашиваем ник в каталоге...</translation>
    </message>
</context>
<context>
    <name>velmo::TMainForm</name>
    <message>
        <source>F9: status, F10: menyu</source>
        <translation>F9: статус, F10: меню</translation>
    </message>
    <message>
        <source>Qrupa köçür</source>
        <translation>Переместить в группу</translation>
    </message>
    <message>
        <source>Yeni qrup...</source>
        <translation>Новая группа...</translation>
    </message>
    <message>
        <source>Qrupun adını dəyiş...</source>
        <translation>Переименовать группу...</translation>
    </message>
    <message>
        <source>Qrupu sil</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Oflayn kontaktları gizlət</source>
        <translation>Скрыть контакты не в сети</translation>
    </message>
    <message>
        <source>Qrupun adı:</source>
        <translation>Название группы:</translation>
    </message>
    <message>
        <source>Qrup</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>«%1» adlı qrup artıq var.</source>
        <translation>Группа «%1» уже есть.</translation>
    </message>
    <message>
        <source>Yeni qrup</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Qrupun adını dəyiş</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Sonuncu qrup silinə bilməz.</source>
        <translation>Последнюю группу удалить нельзя.</translation>
    </message>
    <message>
        <source>«%1» qrupu silinsin? İçindəki kontaktlar «%2» qrupuna keçəcək.</source>
        <translation>Удалить группу «%1»? Её контакты перейдут в группу «%2».</translation>
    </message>
</context>
<context>
    <name>velmo::TOptionsForm</name>
    <message>
        <source>Sistemin dili</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Dil:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Dil proqram yenidən açılanda dəyişir.</source>
        <translation>Язык сменится при следующем запуске программы.</translation>
    </message>
    <message>
        <source>Yazdığımı əlaqəyə bildir</source>
        <translation>Сообщать собеседнику, что я печатаю</translation>
    </message>
</context>
<context>
    <name>velmo::TPktDumpForm</name>
    <message>
        <source>Peer %1</source>
        <translation>Собеседник %1</translation>
    </message>
</context>
<context>
    <name>velmo::TSession</name>
    <message>
        <source>Ümumi</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>velmo::TTypingLine</name>
    <message>
        <source>%1 yazır...</source>
        <translation>%1 печатает...</translation>
    </message>
</context>
<context>
    <name>velmo::TTypingMarks</name>
    <message>
        <source> yazır...</source>
        <translation> печатает...</translation>
    </message>
</context>
</TS>
